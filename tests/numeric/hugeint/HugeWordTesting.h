#pragma once
// Test helpers for cHugeIntIOS: records that release themselves, values
// written as their words, and conversions to and from GMP, the reference.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "numeric/cHugeIntIOS.h"
#include "rtl/Exceptions.h"

namespace hugeint_testing {

using cHugeIntIOS::HugeInt;
using cHugeIntIOS::HugeWord;

// A HugeWord record initialised on construction and finalised on destruction.
struct Word {
  HugeWord w;
  Word() { cHugeIntIOS::HugeWordInit(w); }
  // The value given by its words, least significant first, exactly as given
  // (zero words at the top stay).
  explicit Word(const std::vector<std::uint32_t>& words) : Word() { Set(words); }
  ~Word() { cHugeIntIOS::HugeWordFinalise(w); }
  Word(const Word&) = delete;
  Word& operator=(const Word&) = delete;

  void Set(const std::vector<std::uint32_t>& words) {
    cHugeIntIOS::HugeWordSetSize(w, static_cast<std::int32_t>(words.size()));
    for (std::size_t i = 0; i < words.size(); ++i) w.Data[i] = words[i];
  }
  std::vector<std::uint32_t> Words() const { return {w.Data, w.Data + w.Used}; }
};

// A HugeInt record, zero on construction, finalised on destruction.
struct Int {
  HugeInt h;
  Int() { cHugeIntIOS::HugeIntInitZero(h); }
  ~Int() { cHugeIntIOS::HugeIntFinalise(h); }
  Int(const Int&) = delete;
  Int& operator=(const Int&) = delete;
};

// An mpz_t that clears itself.
struct Mpz {
  mpz_t z;
  Mpz() { mpz_init(z); }
  explicit Mpz(const std::string& decimal) { mpz_init_set_str(z, decimal.c_str(), 10); }
  ~Mpz() { mpz_clear(z); }
  Mpz(const Mpz&) = delete;
  Mpz& operator=(const Mpz&) = delete;
};

inline void ToMpz(mpz_t out, const HugeWord& a) { mpz_import(out, a.Used, -1, 4, 0, 0, a.Data); }

// The words of a non-negative value, normalised.
inline std::vector<std::uint32_t> WordsOf(const mpz_t value) {
  std::vector<std::uint32_t> words((mpz_sizeinbase(value, 2) + 31) / 32);
  std::size_t count = 0;
  mpz_export(words.data(), &count, -1, 4, 0, 0, value);
  words.resize(count);
  return words;
}

inline std::vector<std::uint32_t> WordsOfDecimal(const std::string& decimal) {
  Mpz value(decimal);
  return WordsOf(value.z);
}

// call raises E with the message.
template <typename E>
void ExpectRaises(const std::function<void()>& call, const char16_t* message) {
  try {
    call();
    ADD_FAILURE() << "nothing raised";
  } catch (const E& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

inline std::u16string Utf16(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

}  // namespace hugeint_testing
