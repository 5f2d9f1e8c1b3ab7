#pragma once
// Multiplication of long limb arrays by number-theoretic transforms modulo
// three primes below 2^62, joined by the Chinese remainder theorem. Each
// coefficient of the product's convolution is below min(an, bn) * 2^128,
// far below the primes' product (about 2^186), so the product is exact.
#include <cstddef>

#include "numeric/LimbVector.h"

namespace hugeint {

// One factor b[0..bn), transformed once for products of up to productLength
// limbs, to be multiplied by several others.
class NttFactor {
 public:
  NttFactor(const Limb* b, std::size_t bn, std::size_t productLength);

  std::size_t Limbs() const { return bn_; }
  // r[0..an+Limbs()) := a[0..an) * b; an + Limbs() is at most productLength,
  // and r overlaps neither a nor b.
  void MultiplyInto(Limb* r, const Limb* a, std::size_t an) const;

 private:
  std::size_t bn_;
  std::size_t n_;  // transform length, a power of two
  // For each prime: the roots, the inverse roots and b's transform.
  LimbVector tables_;
};

// r[0..an+bn) := a[0..an) * b[0..bn); an + bn is at most 2^32; r overlaps
// neither operand; a and b may be the same array.
void NttMultiply(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn);

}  // namespace hugeint
