#include "numeric/limbs/LimbNtt.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <memory>
#include <utility>

#include "numeric/limbs/Disjoint_p.h"
#include "numeric/limbs/NttLanes_p.h"
#include "numeric/limbs/NttPath.h"
#include "numeric/limbs/NttPrimes_p.h"

namespace limbs {
namespace {

// The kernels, written once over a lane type, compiled once for each path.
namespace scalar_kernels {
using Lanes = ScalarLanes;
#include "numeric/limbs/NttModular-inl.h"
#include "numeric/limbs/NttPasses-inl.h"
}  // namespace scalar_kernels

#ifdef KESTRANE_VECTOR_PATH
KESTRANE_VECTOR_PATH_BEGIN
namespace vector_kernels {
using Lanes = VectorLanes;
#include "numeric/limbs/NttModular-inl.h"
#include "numeric/limbs/NttPasses-inl.h"
}  // namespace vector_kernels
KESTRANE_VECTOR_PATH_END
// The vector path runs its kernels from the shortest transform they take.
static_assert(kSmallestVectorTransform == vector_kernels::kSmallestTransform);
#endif

constexpr NttPath kPaths[] = {NttPath::kScalar, NttPath::kVector};

// The last path this processor runs: the vector path where it has it.
NttPath pathInUse = AvailableNttPaths().back();

// The kernels of one path, chosen for each factor, product and square.
struct NttKernels {
  NttPath path;
  decltype(&scalar_kernels::PrepareFactor) prepareFactor;
  decltype(&scalar_kernels::ProductDigits) productDigits;
  decltype(&scalar_kernels::SquareDigits) squareDigits;
};
constexpr NttKernels kScalarKernels{NttPath::kScalar, scalar_kernels::PrepareFactor, scalar_kernels::ProductDigits,
                                    scalar_kernels::SquareDigits};
#ifdef KESTRANE_VECTOR_PATH
constexpr NttKernels kVectorKernels{NttPath::kVector, vector_kernels::PrepareFactor, vector_kernels::ProductDigits,
                                    vector_kernels::SquareDigits};
#endif

NttRecord record;  // since it was last taken

// The kernels for a step on transforms of n points, noted in the record: the
// vector path's where it is in use and the transform is long enough for
// them.
const NttKernels& KernelsFor(std::size_t n, NttStep step) {
  const NttKernels* kernels = &kScalarKernels;
#ifdef KESTRANE_VECTOR_PATH
  if (pathInUse == NttPath::kVector && n >= kSmallestVectorTransform) kernels = &kVectorKernels;
#endif
  (void)n;
  record.Note(kernels->path, step);
  return *kernels;
}

// The set-up arithmetic of the transforms modulo P, one value at a time, on
// Montgomery forms: the roots and the factor's scale.
template <Limb P, Limb Generator>
struct Prime {
  using F = scalar_kernels::Modular<P>;

  // The root of Montgomery form m < P: as w * 2^64 = quotient * P + m, the
  // quotient is -m / P modulo 2^64.
  static NttRoot RootOf(Limb m) { return {F::Multiply(m, 1), (0 - m) * F::kInverse}; }
  static Limb ToMontgomery(Limb x) { return F::Multiply(x, F::kR2); }
  static Limb Power(Limb base, Limb exponent) {
    Limb result = F::kOne;
    for (; exponent != 0; exponent >>= 1) {
      if (exponent & 1) result = F::Multiply(result, base);
      base = F::Multiply(base, base);
    }
    return result;
  }

  // roots[h + j] = w^j, for the primitive 2h-th root of unity w, for every
  // power of two h below n; inverseRoots the same for w^-1.
  static void RootTables(NttRoot* roots, NttRoot* inverseRoots, std::size_t n) {
    const std::size_t half = n / 2;
    const Limb w = Power(ToMontgomery(Generator), (P - 1) / n);
    // The Montgomery forms of the powers first, each kStride places from the
    // one it comes from, so that kStride products are under way at once.
    constexpr std::size_t kStride = 16;
    Limb power = F::kOne;
    for (std::size_t j = 0; j < std::min(half, kStride); ++j) {
      roots[half + j].value = power;
      power = F::Multiply(power, w);
    }
    for (std::size_t j = kStride; j < half; ++j) {
      roots[half + j].value = F::Multiply(roots[half + j - kStride].value, power);
    }
    for (std::size_t j = 0; j < half; ++j) roots[half + j] = RootOf(roots[half + j].value);
    // As w^half = -1, w^-j = -w^(half-j); P - v has the quotient ~quotient,
    // v * 2^64 / P being no whole number.
    inverseRoots[half] = roots[half];
    for (std::size_t j = 1; j < half; ++j) {
      const NttRoot& r = roots[2 * half - j];
      inverseRoots[half + j] = {P - r.value, ~r.quotient};
    }
    for (std::size_t h = half / 2; h >= 1; h /= 2) {
      for (std::size_t j = 0; j < h; ++j) {
        roots[h + j] = roots[2 * h + 2 * j];
        inverseRoots[h + j] = inverseRoots[2 * h + 2 * j];
      }
    }
  }

  // The scale of a factor's transform of n points (Prepare): 2^128 / n.
  static Limb FactorScale(std::size_t n) { return F::Multiply(Power(ToMontgomery(n % P), P - 2), F::kR2); }
};
using Prime1 = Prime<P1, kGenerator1>;
using Prime2 = Prime<P2, kGenerator2>;
using Prime3 = Prime<P3, kGenerator3>;

// r[0..length) := the number whose coefficients, in base 2^64, have the
// mixed-radix digits x1, x2, x3 (MixedRadixDigits). Coefficient i, below
// 2^186, is added at limb i into a three-limb running sum whose low limb is
// then final.
void JoinDigits(Limb* r, std::size_t length, const Limb* x1, const Limb* x2, const Limb* x3) {
  assert(length >= 1);
  const DoubleLimb p1p2 = static_cast<DoubleLimb>(P1) * P2;
  const Limb p1p2Low = static_cast<Limb>(p1p2);
  const Limb p1p2High = static_cast<Limb>(p1p2 >> 64);
  Limb c0 = 0, c1 = 0, c2 = 0;
  for (std::size_t i = 0; i + 1 < length; ++i) {
    const Limb v3 = x3[i];
    const DoubleLimb low = static_cast<DoubleLimb>(P1) * x2[i] + x1[i];  // below 2^125
    const DoubleLimb mid = static_cast<DoubleLimb>(p1p2Low) * v3;
    const DoubleLimb top = static_cast<DoubleLimb>(p1p2High) * v3;
    DoubleLimb s = static_cast<DoubleLimb>(c0) + static_cast<Limb>(low) + static_cast<Limb>(mid);
    r[i] = static_cast<Limb>(s);
    s = (s >> 64) + c1 + static_cast<Limb>(low >> 64) + static_cast<Limb>(mid >> 64) + static_cast<Limb>(top);
    c0 = static_cast<Limb>(s);
    s = (s >> 64) + c2 + static_cast<Limb>(top >> 64);
    c1 = static_cast<Limb>(s);
    c2 = static_cast<Limb>(s >> 64);
  }
  r[length - 1] = c0;
}

}  // namespace

std::span<const NttPath> AvailableNttPaths() {
#ifdef KESTRANE_VECTOR_PATH
  if (VectorLanesSupported()) return kPaths;
#endif
  return std::span(kPaths).first(1);
}

NttPath NttPathInUse() { return pathInUse; }

void UseNttPath(NttPath path) {
  assert(std::ranges::find(AvailableNttPaths(), path) != AvailableNttPaths().end());
  pathInUse = path;
}

NttRecord TakeNttRecord() { return std::exchange(record, NttRecord{}); }

NttRoots::NttRoots(std::size_t points, Limb* storage) : points_(points) {
  assert(points >= 4 && std::has_single_bit(points));
  // The storage is reused for the roots: the objects begin their lifetime
  // here, before any is read.
  static_assert(sizeof(NttRoot) == 2 * sizeof(Limb) && alignof(NttRoot) == alignof(Limb));
  NttRoot* tables = reinterpret_cast<NttRoot*>(storage);
  std::uninitialized_default_construct_n(tables, kTables * points);
  Prime1::RootTables(tables, tables + points, points);
  Prime2::RootTables(tables + 2 * points, tables + 3 * points, points);
  Prime3::RootTables(tables + 4 * points, tables + 5 * points, points);
  tables_ = tables;
}

NttFactor::NttFactor(const NttRoots& roots, const Limb* b, std::size_t bn, std::size_t productLength, Limb* storage)
    : roots_(roots), bn_(bn), productLength_(productLength), n_(NttPoints(productLength)), transforms_(storage) {
  assert(bn >= 1 && bn <= productLength);
  assert(n_ <= roots.Points());
  assert(Disjoint<Limb>(storage, StorageLimbs(productLength), b, bn));
  const Limb scales[kNttPrimes] = {Prime1::FactorScale(n_), Prime2::FactorScale(n_), Prime3::FactorScale(n_)};
  KernelsFor(n_, NttStep::kFactor).prepareFactor(storage, n_, b, bn, roots, scales);
}

void NttFactor::MultiplyInto(Limb* r, const Limb* a, std::size_t an, Limb* work) const {
  assert(an >= 1 && an + bn_ <= productLength_);
  assert(Disjoint(r, an + bn_, a, an) && Disjoint<Limb>(r, an + bn_, transforms_, StorageLimbs(productLength_)));
  assert(Disjoint<Limb>(r, an + bn_, work, WorkLimbs(productLength_)) &&
         Disjoint<Limb>(a, an, work, WorkLimbs(productLength_)));
  const std::size_t length = an + bn_;
  KernelsFor(n_, NttStep::kProduct).productDigits(work, n_, a, an, transforms_, roots_, length - 1);
  JoinDigits(r, length, work, work + n_, work + 2 * n_);
}

void NttFactor::SquareInto(Limb* r, Limb* work) const {
  assert(2 * bn_ <= productLength_);
  assert(Disjoint<Limb>(r, 2 * bn_, work, WorkLimbs(productLength_)) &&
         Disjoint<Limb>(r, 2 * bn_, transforms_, StorageLimbs(productLength_)));
  const std::size_t length = 2 * bn_;
  KernelsFor(n_, NttStep::kSquare).squareDigits(work, n_, transforms_, roots_, length - 1);
  JoinDigits(r, length, work, work + n_, work + 2 * n_);
}
void NttMultiply(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
  assert(an >= 1 && bn >= 1 && an + bn <= kNttLongestProduct);
  assert(Disjoint(r, an + bn, a, an) && Disjoint(r, an + bn, b, bn));
  // One block for the roots, b's transform and the product's work.
  const std::size_t points = NttPoints(an + bn);
  const std::size_t rootLimbs = NttRoots::StorageLimbs(points);
  const std::size_t factorLimbs = NttFactor::StorageLimbs(an + bn);
  LimbVector storage(rootLimbs + factorLimbs + NttFactor::WorkLimbs(an + bn));
  const NttRoots roots(points, storage.data());
  const NttFactor factor(roots, b, bn, an + bn, storage.data() + rootLimbs);
  factor.MultiplyInto(r, a, an, storage.data() + rootLimbs + factorLimbs);
}

}  // namespace limbs
