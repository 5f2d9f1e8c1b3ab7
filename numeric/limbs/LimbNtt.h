#pragma once
// Multiplication of long limb arrays by number-theoretic transforms modulo
// three primes below 2^62, joined by the Chinese remainder theorem. Each
// coefficient of the product's convolution is below min(an, bn) * 2^128,
// far below the primes' product (about 2^186), so the product is exact. The
// transforms run on the path in use (NttPath.h).
#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>

#include "numeric/limbs/LimbVector.h"

namespace limbs {

// The longest product the transforms take, in limbs.
inline constexpr std::size_t kNttLongestProduct = std::size_t{1} << 32;
// The number of primes the transforms run modulo.
inline constexpr std::size_t kNttPrimes = 3;

// The transform length for products of productLength limbs: the
// convolution's productLength - 1 coefficients, at least 4, the block of the
// first and last two stages.
constexpr std::size_t NttPoints(std::size_t productLength) {
  return std::bit_ceil(std::max<std::size_t>(productLength - 1, 4));
}

// A root of unity w < P with its quotient floor(w * 2^64 / P), which turns
// a product by w into one high and two low multiplications.
struct NttRoot {
  Limb value;
  Limb quotient;
};

// The roots of unity of the three primes, for transforms of up to Points()
// points, a power of two of at least 4 (as NttPoints gives); one set serves
// every shorter transform too. They live in storage that the caller gives,
// StorageLimbs(points) limbs that outlive them.
class NttRoots {
 public:
  static std::size_t StorageLimbs(std::size_t points) { return kTables * points * (sizeof(NttRoot) / sizeof(Limb)); }
  NttRoots(std::size_t points, Limb* storage);
  std::size_t Points() const { return points_; }
  // For prime p < kNttPrimes: the roots, then the inverse roots.
  const NttRoot* Of(int p) const {
    assert(p >= 0 && static_cast<std::size_t>(p) < kNttPrimes);
    return tables_ + 2 * points_ * static_cast<std::size_t>(p);
  }

 private:
  static constexpr std::size_t kTables = 2 * kNttPrimes;  // the roots and the inverse roots of each prime
  std::size_t points_;
  const NttRoot* tables_;
};

// One factor b[0..bn), transformed once for products of up to productLength
// limbs, to be multiplied by several others. The roots outlive the factor and
// serve NttPoints(productLength) points; 1 <= bn <= productLength. The
// transform lives in storage that the caller gives, StorageLimbs(productLength)
// limbs apart from b that outlive the factor.
class NttFactor {
 public:
  static std::size_t StorageLimbs(std::size_t productLength) { return kNttPrimes * NttPoints(productLength); }
  // The working space of its products and squares: WorkLimbs(productLength)
  // limbs, which serve any number of products one after the other.
  static std::size_t WorkLimbs(std::size_t productLength) { return kNttPrimes * NttPoints(productLength); }
  NttFactor(const NttRoots& roots, const Limb* b, std::size_t bn, std::size_t productLength, Limb* storage);

  // r[0..an+bn) := a[0..an) * b; 1 <= an, an + bn is at most productLength,
  // r overlaps neither a nor b nor work, and a does not overlap work.
  void MultiplyInto(Limb* r, const Limb* a, std::size_t an, Limb* work) const;
  // r[0..2bn) := b * b, from the transform alone; 2bn is at most
  // productLength, and r does not overlap work.
  void SquareInto(Limb* r, Limb* work) const;

 private:
  const NttRoots& roots_;
  std::size_t bn_;
  std::size_t productLength_;
  std::size_t n_;  // transform length, a power of two
  const Limb* transforms_;  // b's transform for each prime
};

// r[0..an+bn) := a[0..an) * b[0..bn); both lengths are at least 1 and
// an + bn is at most kNttLongestProduct; r overlaps neither operand; a and b
// may be the same array.
void NttMultiply(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn);

}  // namespace limbs
