#include "numeric/limbs/LimbMultiply.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "numeric/limbs/Disjoint_p.h"
#include "numeric/limbs/LimbArithmetic_p.h"
#include "numeric/limbs/LimbNtt.h"
#include "numeric/limbs/LimbThresholds_p.h"

namespace limbs {
namespace {

// d[0..n) := |x[0..n) - y[0..yn)| with yn <= n; true when x < y.
bool AbsoluteDifference(Limb* d, const Limb* x, std::size_t n, const Limb* y, std::size_t yn) {
  assert(yn <= n);
  const std::size_t top = yn + TrimmedLength(x + yn, n - yn);
  bool negative = false;
  if (top == yn) {
    std::size_t i = yn;
    while (i > 0 && x[i - 1] == y[i - 1]) --i;
    negative = i > 0 && x[i - 1] < y[i - 1];
  }
  if (negative) {
    std::copy(y, y + yn, d);
    std::fill(d + yn, d + n, Limb{0});
    SubtractInPlace(d, x, yn);
  } else {
    std::copy(x, x + n, d);
    const Limb borrow = SubtractInPlace(d, y, yn);
    for (std::size_t i = yn; i < n && borrow != 0; ++i) {
      if (d[i]-- != 0) break;
    }
  }
  return negative;
}

void Schoolbook(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
  r[an] = MultiplyByLimb(r, a, an, b[0], 0);
  for (std::size_t j = 1; j < bn; ++j) r[an + j] = AddMultiplyByLimb(r + j, a, an, b[j]);
}

void MultiplyWithScratch(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch);

// an >= bn, and bn is at most half of an (rounded up): the product is built
// from bn-limb slices of a.
void MultiplyBySlices(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch) {
  assert(an >= bn && 2 * bn <= an + 1);
  MultiplyWithScratch(r, a, bn, b, bn, scratch);
  Limb* slice = scratch;
  for (std::size_t offset = bn; offset < an; offset += bn) {
    const std::size_t length = std::min(bn, an - offset);
    MultiplyWithScratch(slice, b, bn, a + offset, length, scratch + 2 * bn);
    const Limb carry = AddInPlace(r + offset, slice, bn);
    std::copy(slice + bn, slice + bn + length, r + offset + bn);
    PropagateCarry(r + offset + bn, length, carry);
  }
}

// an >= bn > ceil(an / 2). With a = a1 B^m + a0 and b = b1 B^m + b0:
// a0 b1 + a1 b0 = a0 b0 + a1 b1 - (a0 - a1)(b0 - b1).
void Karatsuba(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch) {
  assert(an >= bn && 2 * bn > an + 1);
  const std::size_t m = (an + 1) / 2;
  const std::size_t ah = an - m;
  const std::size_t bh = bn - m;
  Limb* da = scratch;
  Limb* db = scratch + m;
  Limb* middle = scratch + 2 * m;
  Limb* rest = scratch + 4 * m;
  const bool negative = AbsoluteDifference(da, a, m, a + m, ah) != AbsoluteDifference(db, b, m, b + m, bh);
  MultiplyWithScratch(r, a, m, b, m, rest);
  MultiplyWithScratch(r + 2 * m, a + m, ah, b + m, bh, rest);
  MultiplyWithScratch(middle, da, m, db, m, rest);

  // sum := a0 b0 + a1 b1, then the middle term sum -/+ (a0 - a1)(b0 - b1).
  Limb* sum = rest;
  std::copy(r, r + 2 * m, sum);
  const Limb carry = AddInPlace(sum, r + 2 * m, ah + bh);
  sum[2 * m] = PropagateCarry(sum + ah + bh, 2 * m - ah - bh, carry);
  if (negative) {
    sum[2 * m] += AddInPlace(sum, middle, 2 * m);
  } else {
    sum[2 * m] -= SubtractInPlace(sum, middle, 2 * m);
  }
  // The product has an + bn limbs, so a top limb of sum beyond them is 0.
  const std::size_t room = an + bn - m;
  const std::size_t length = std::min(2 * m + 1, room);
  PropagateCarry(r + m + length, room - length, AddInPlace(r + m, sum, length));
}

// an >= bn >= 1.
void MultiplyWithScratch(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn, Limb* scratch) {
  assert(an >= bn && bn >= 1);
  if (bn < kKaratsubaThreshold) {
    Schoolbook(r, a, an, b, bn);
  } else if (bn >= kNttThreshold) {
    NttMultiply(r, a, an, b, bn);
  } else if (2 * bn <= an + 1) {
    MultiplyBySlices(r, a, an, b, bn, scratch);
  } else {
    Karatsuba(r, a, an, b, bn, scratch);
  }
}

// The scratch of MultiplyWithScratch on an >= bn limbs. Karatsuba on n
// limbs keeps 4m limbs (m = ceil(n / 2)) for the differences and the middle
// product, then the more of its products' scratch and the middle sum's
// 2m + 1; MultiplyBySlices keeps 2bn <= n + 1 beyond that of its products of
// bn limbs. So S(n) <= 4m + max(S(m), 2m + 1), below 4n + 4 log2(n + 1) and
// within 6n + 64.
std::size_t ScratchLimbs(std::size_t an) { return 6 * an + 64; }

}  // namespace

void MultiplyLimbs(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
  assert(an >= 1 && bn >= 1);
  assert(Disjoint(r, an + bn, a, an) && Disjoint(r, an + bn, b, bn));
  if (an < bn) {
    std::swap(a, b);
    std::swap(an, bn);
  }
  LimbVector scratch;
  if (bn >= kKaratsubaThreshold && bn < kNttThreshold) scratch.resize(ScratchLimbs(an));
  MultiplyWithScratch(r, a, an, b, bn, scratch.data());
}

}  // namespace limbs
