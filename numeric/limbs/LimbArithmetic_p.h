// Not the limbs' interface: internal to numeric/limbs/, it may change without notice.
#pragma once
// The loops on limb arrays, least significant limb first, under the
// multiplication and the parse. Each carry loop gives the carry (or borrow)
// out of the top limb; r is a or overlaps it not.
#include <cassert>
#include <cstddef>

#include "numeric/limbs/Disjoint_p.h"
#include "numeric/limbs/LimbVector.h"

namespace limbs {

// r[0..n) := a[0..n) * b + carry.
inline Limb MultiplyByLimb(Limb* r, const Limb* a, std::size_t n, Limb b, Limb carry) {
  assert(r == a || Disjoint(r, n, a, n));
  for (std::size_t i = 0; i < n; ++i) {
    const DoubleLimb t = static_cast<DoubleLimb>(a[i]) * b + carry;
    r[i] = static_cast<Limb>(t);
    carry = static_cast<Limb>(t >> 64);
  }
  return carry;
}

// r[0..n) += a[0..n) * b.
inline Limb AddMultiplyByLimb(Limb* r, const Limb* a, std::size_t n, Limb b) {
  assert(r == a || Disjoint(r, n, a, n));
  Limb carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const DoubleLimb t = static_cast<DoubleLimb>(a[i]) * b + r[i] + carry;
    r[i] = static_cast<Limb>(t);
    carry = static_cast<Limb>(t >> 64);
  }
  return carry;
}

// r[0..n) += a[0..n).
inline Limb AddInPlace(Limb* r, const Limb* a, std::size_t n) {
  assert(r == a || Disjoint(r, n, a, n));
  Limb carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const DoubleLimb t = static_cast<DoubleLimb>(r[i]) + a[i] + carry;
    r[i] = static_cast<Limb>(t);
    carry = static_cast<Limb>(t >> 64);
  }
  return carry;
}

// r[0..n) -= a[0..n).
inline Limb SubtractInPlace(Limb* r, const Limb* a, std::size_t n) {
  assert(r == a || Disjoint(r, n, a, n));
  Limb borrow = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Limb x = r[i];
    const Limb d = x - a[i] - borrow;
    borrow = (x < a[i]) || (x - a[i] < borrow);
    r[i] = d;
  }
  return borrow;
}

// r[0..n) += carry, the carry running up.
inline Limb PropagateCarry(Limb* r, std::size_t n, Limb carry) {
  for (std::size_t i = 0; i < n && carry != 0; ++i) {
    r[i] += carry;
    carry = r[i] < carry;
  }
  return carry;
}

// The length of a[0..n) without the zero limbs at its top.
inline std::size_t TrimmedLength(const Limb* a, std::size_t n) {
  while (n > 0 && a[n - 1] == 0) --n;
  return n;
}

}  // namespace limbs
