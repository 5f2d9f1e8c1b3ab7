#pragma once
// Test helpers for cHugeIntIOS: records that release themselves, values
// written as their words, and the errors that the unit raises.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "numeric/ScopedRecord.h"
#include "numeric/cHugeIntIOS.h"
#include "rtl/Exceptions.h"

namespace hugeint_testing {

using cHugeIntIOS::HugeInt;
using cHugeIntIOS::HugeWord;

// The words of the value, least significant first, as the record holds them.
inline std::vector<std::uint32_t> WordsIn(const HugeWord& a) { return {a.Data, a.Data + a.Used}; }

// A HugeWord record, zero on construction, finalised on destruction.
struct Word : cHugeIntIOS::ScopedRecord<HugeWord> {
  Word() = default;
  // The value given by its words, least significant first, exactly as given
  // (zero words at the top stay).
  explicit Word(const std::vector<std::uint32_t>& words) { Set(words); }

  void Set(const std::vector<std::uint32_t>& words) {
    cHugeIntIOS::HugeWordSetSize(*this, static_cast<std::int32_t>(words.size()));
    for (std::size_t i = 0; i < words.size(); ++i) Data[i] = words[i];
  }
  std::vector<std::uint32_t> Words() const { return WordsIn(*this); }
};

// A HugeInt record, zero on construction, finalised on destruction.
using Int = cHugeIntIOS::ScopedRecord<HugeInt>;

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
