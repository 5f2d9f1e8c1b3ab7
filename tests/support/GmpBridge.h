#pragma once
// GMP, the reference of the big-integer tests and fuzz targets: an mpz_t that
// clears itself, values moved between it and the unit's records, decimal
// text, and random values from a seed. Free of any test framework, so that
// the fuzz targets include it too.
#include <gmp.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "numeric/cHugeIntIOS.h"

namespace gmp_bridge {

// An mpz_t that clears itself.
struct Mpz {
  mpz_t z;
  Mpz() { mpz_init(z); }
  explicit Mpz(const std::string& decimal) { mpz_init_set_str(z, decimal.c_str(), 10); }
  ~Mpz() { mpz_clear(z); }
  Mpz(const Mpz&) = delete;
  Mpz& operator=(const Mpz&) = delete;
};

// The value written in decimal, a '-' before a negative one.
inline std::string Decimal(const mpz_t value) {
  std::string text(mpz_sizeinbase(value, 10) + 2, '\0');
  mpz_get_str(text.data(), 10, value);
  text.resize(text.find('\0'));
  return text;
}

// out := the magnitude, as GMP reads the record's words.
inline void ToMpz(mpz_t out, const cHugeIntIOS::HugeWord& a) {
  mpz_import(out, static_cast<std::size_t>(a.Used), -1, sizeof(std::uint32_t), 0, 0, a.Data);
}

// The 32-bit words of a non-negative value, least significant first,
// normalised.
inline std::vector<std::uint32_t> WordsOf(const mpz_t value) {
  std::vector<std::uint32_t> words((mpz_sizeinbase(value, 2) + 31) / 32);
  std::size_t count = 0;
  mpz_export(words.data(), &count, -1, sizeof(std::uint32_t), 0, 0, value);
  words.resize(count);
  return words;
}

inline std::vector<std::uint32_t> WordsOfDecimal(const std::string& decimal) {
  const Mpz value(decimal);
  return WordsOf(value.z);
}

// The words of type W of a non-negative value that fits in `count` of them,
// least significant first, zero words above the value.
template <typename W>
std::vector<W> PaddedWords(const mpz_t value, std::size_t count) {
  std::vector<W> words(count);
  mpz_export(words.data(), nullptr, -1, sizeof(W), 0, 0, value);
  return words;
}

inline std::vector<std::uint64_t> LimbsOf(const mpz_t value, std::size_t count) {
  return PaddedWords<std::uint64_t>(value, count);
}

// out := the value of words of type W, least significant first.
template <typename W>
void FromWords(mpz_t out, const std::vector<W>& words) {
  mpz_import(out, words.size(), -1, sizeof(W), 0, 0, words.data());
}

// A := |value|, through the unit's own storage routines.
inline void Assign(cHugeIntIOS::HugeWord& a, const mpz_t value) {
  const std::size_t words = (mpz_sizeinbase(value, 2) + 31) / 32;
  cHugeIntIOS::HugeWordSetSize(a, static_cast<std::int32_t>(words));
  std::size_t count = 0;
  mpz_export(a.Data, &count, -1, sizeof(std::uint32_t), 0, 0, value);
  cHugeIntIOS::HugeWordSetSize(a, static_cast<std::int32_t>(count));
}

// A := value, sign and magnitude.
inline void Assign(cHugeIntIOS::HugeInt& a, const mpz_t value) {
  Assign(a.Value, value);
  a.Sign = static_cast<std::int8_t>(mpz_sgn(value));
}

// Random values from GMP's Mersenne Twister: the same ones on every run for
// one seed.
class GmpRandom {
 public:
  explicit GmpRandom(unsigned long seed) {
    gmp_randinit_mt(state_);
    gmp_randseed_ui(state_, seed);
  }
  ~GmpRandom() { gmp_randclear(state_); }
  GmpRandom(const GmpRandom&) = delete;
  GmpRandom& operator=(const GmpRandom&) = delete;

  // 0..n-1.
  std::size_t Below(std::size_t n) { return gmp_urandomm_ui(state_, n); }

  // A random length: mostly short, sometimes up to maxWords.
  std::size_t Length(std::size_t maxWords) {
    switch (Below(3)) {
      case 0: return 1 + Below(8);
      case 1: return 1 + Below(std::min<std::size_t>(maxWords, 600));
      default: return 1 + Below(maxWords);
    }
  }

  // A nonzero value of exactly `words` words, either uniform or with the long
  // runs of ones and zeros that exercise carries and borrows.
  void Random(mpz_t out, std::size_t words) {
    do {
      if (Below(2) == 0) {
        mpz_urandomb(out, state_, 32 * words);
      } else {
        mpz_rrandomb(out, state_, 32 * words);
      }
      mpz_setbit(out, 32 * words - 1 - Below(32));
    } while (mpz_sgn(out) == 0);
  }

  // Two random factors of an and bn 64-bit limbs and their product, each as
  // limbs, the product in an + bn of them.
  struct LimbProduct {
    std::vector<std::uint64_t> a, b, product;
  };
  LimbProduct RandomLimbProduct(std::size_t an, std::size_t bn) {
    Mpz a, b, product;
    Random(a.z, 2 * an);
    Random(b.z, 2 * bn);
    mpz_mul(product.z, a.z, b.z);
    return {LimbsOf(a.z, an), LimbsOf(b.z, bn), LimbsOf(product.z, an + bn)};
  }

 private:
  gmp_randstate_t state_;
};

}  // namespace gmp_bridge
