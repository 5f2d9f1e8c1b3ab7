#include "numeric/limbs/LimbNtt.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <memory>

#include "numeric/limbs/Disjoint.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KESTRANE_NTT_VECTOR 1
#endif

namespace limbs {
namespace {

#ifdef KESTRANE_NTT_VECTOR
// The passes over long runs of points can run eight points at a time with
// AVX-512 where the processor has it, chosen at run time; they compute the
// same values as the scalar passes, operation by operation.
#define KESTRANE_VECTOR_TARGET __attribute__((target("avx512f,avx512dq")))
using Lanes = __m512i;

// The shift, product and minimum below take a zero source under a full mask:
// the unmasked forms start from an undefined vector, which GCC 12 takes for
// an uninitialized one.
constexpr __mmask8 kAllLanes = 0xff;
KESTRANE_VECTOR_TARGET inline Lanes ShiftDown32(Lanes x) { return _mm512_maskz_srli_epi64(kAllLanes, x, 32); }
KESTRANE_VECTOR_TARGET inline Lanes Multiply32(Lanes x, Lanes y) { return _mm512_maskz_mul_epu32(kAllLanes, x, y); }
KESTRANE_VECTOR_TARGET inline Lanes Minimum(Lanes x, Lanes y) { return _mm512_maskz_min_epu64(kAllLanes, x, y); }

// Run from a static initializer, which may come before the compiler's own
// detection of the processor has run: hence the explicit one.
bool VectorSupported() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
}
bool vectorPath = VectorSupported();

// The high halves of the 128-bit products x * y, lane by lane, from four
// 32-bit products.
KESTRANE_VECTOR_TARGET inline Lanes MultiplyHigh(Lanes x, Lanes y) {
  const Lanes low32 = _mm512_set1_epi64(0xffffffffULL);
  const Lanes xh = ShiftDown32(x);
  const Lanes yh = ShiftDown32(y);
  const Lanes ll = Multiply32(x, y);
  const Lanes lh = Multiply32(x, yh);
  const Lanes hl = Multiply32(xh, y);
  const Lanes hh = Multiply32(xh, yh);
  const Lanes mid =
      _mm512_add_epi64(_mm512_add_epi64(ShiftDown32(ll), _mm512_and_si512(lh, low32)), _mm512_and_si512(hl, low32));
  return _mm512_add_epi64(_mm512_add_epi64(hh, ShiftDown32(mid)), _mm512_add_epi64(ShiftDown32(lh), ShiftDown32(hl)));
}

// The roots r[0..8), their values and their quotients apart.
KESTRANE_VECTOR_TARGET inline void LoadRoots(const NttRoot* r, Lanes& values, Lanes& quotients) {
  const Lanes first = _mm512_loadu_si512(r);
  const Lanes second = _mm512_loadu_si512(r + 4);
  values = _mm512_permutex2var_epi64(first, _mm512_setr_epi64(0, 2, 4, 6, 8, 10, 12, 14), second);
  quotients = _mm512_permutex2var_epi64(first, _mm512_setr_epi64(1, 3, 5, 7, 9, 11, 13, 15), second);
}

KESTRANE_VECTOR_TARGET inline Lanes Load(const Limb* x) { return _mm512_loadu_si512(x); }
KESTRANE_VECTOR_TARGET inline void Store(Limb* x, Lanes v) { _mm512_storeu_si512(x, v); }
KESTRANE_VECTOR_TARGET inline Lanes Add(Lanes x, Lanes y) { return _mm512_add_epi64(x, y); }
#endif

// Arithmetic modulo a prime P = c * 2^32 + 1 < 2^62. The transforms keep
// their values below 2P or 4P without a final correction ("lazy") and
// multiply by roots with their quotients (Shoup); the pointwise products are
// Montgomery products, which divide by 2^64, and the factor's scale makes up
// for that.
template <Limb P, Limb Generator>
struct Field {
  static constexpr Limb InverseModWord() {
    Limb inverse = P;  // correct to 3 bits, and each step doubles that
    for (int i = 0; i < 5; ++i) inverse *= 2 - P * inverse;
    return inverse;
  }
  static constexpr Limb kInverse = InverseModWord();  // P * kInverse = 1 mod 2^64
  static constexpr Limb kOne = static_cast<Limb>((static_cast<DoubleLimb>(1) << 64) % P);  // 2^64 mod P
  static constexpr Limb kR2 = static_cast<Limb>(static_cast<DoubleLimb>(kOne) * kOne % P);

  // A value congruent to x * y / 2^64 in (0, 2P), for x * y below 2^64 * P
  // (so for x and y below 2P, or x below 2^64 and y below P).
  static Limb MultiplyLazy(Limb x, Limb y) {
    const DoubleLimb t = static_cast<DoubleLimb>(x) * y;
    const Limb q = static_cast<Limb>(t) * kInverse;
    const Limb qp = static_cast<Limb>((static_cast<DoubleLimb>(q) * P) >> 64);
    return static_cast<Limb>(t >> 64) - qp + P;
  }
  // [0, 4P) to [0, 2P), and [0, 2P) to [0, P), without a branch.
  static Limb Reduce2(Limb x) { return std::min(x, x - 2 * P); }
  static Limb Reduce1(Limb x) { return std::min(x, x - P); }
  static Limb Multiply(Limb x, Limb y) { return Reduce1(MultiplyLazy(x, y)); }
  // A value congruent to x * w in [0, 2P), for any x.
  static Limb MultiplyByRoot(Limb x, const NttRoot& w) {
    const Limb q = static_cast<Limb>((static_cast<DoubleLimb>(x) * w.quotient) >> 64);
    return x * w.value - q * P;
  }
#ifdef KESTRANE_NTT_VECTOR
  // Reduce2, Reduce1, MultiplyByRoot (by roots in memory or by one
  // constant in every lane) and the difference x - y + 2P, lane by lane.
  KESTRANE_VECTOR_TARGET static Lanes Reduce2(Lanes x) {
    return Minimum(x, _mm512_sub_epi64(x, _mm512_set1_epi64(2 * P)));
  }
  KESTRANE_VECTOR_TARGET static Lanes Reduce1(Lanes x) { return Minimum(x, _mm512_sub_epi64(x, _mm512_set1_epi64(P))); }
  KESTRANE_VECTOR_TARGET static Lanes MultiplyByConstant(Lanes x, Lanes values, Lanes quotients) {
    const Lanes q = MultiplyHigh(x, quotients);
    return _mm512_sub_epi64(_mm512_mullo_epi64(x, values), _mm512_mullo_epi64(q, _mm512_set1_epi64(P)));
  }
  KESTRANE_VECTOR_TARGET static Lanes MultiplyByRoot(Lanes x, const NttRoot* w) {
    Lanes values, quotients;
    LoadRoots(w, values, quotients);
    return MultiplyByConstant(x, values, quotients);
  }
  KESTRANE_VECTOR_TARGET static Lanes Difference(Lanes x, Lanes y) {
    return _mm512_add_epi64(_mm512_sub_epi64(x, y), _mm512_set1_epi64(2 * P));
  }

  // MultiplyLazy, lane by lane.
  KESTRANE_VECTOR_TARGET static Lanes MultiplyLazy(Lanes x, Lanes y) {
    const Lanes high = MultiplyHigh(x, y);
    const Lanes q = _mm512_mullo_epi64(_mm512_mullo_epi64(x, y), _mm512_set1_epi64(kInverse));
    return Add(_mm512_sub_epi64(high, MultiplyHigh(q, _mm512_set1_epi64(P))), _mm512_set1_epi64(P));
  }

  // Eight blocks of four points y[0..32) to four vectors and back: lane b of
  // v[k] holds point k of block b.
  KESTRANE_VECTOR_TARGET static void LoadBlocks(const Limb* y, Lanes v[4]) {
    const Lanes even = _mm512_setr_epi64(0, 4, 8, 12, 2, 6, 10, 14);
    const Lanes odd = _mm512_setr_epi64(1, 5, 9, 13, 3, 7, 11, 15);
    const Lanes low = _mm512_setr_epi64(0, 1, 2, 3, 8, 9, 10, 11);
    const Lanes high = _mm512_setr_epi64(4, 5, 6, 7, 12, 13, 14, 15);
    const Lanes e = _mm512_permutex2var_epi64(Load(y), even, Load(y + 8));
    const Lanes f = _mm512_permutex2var_epi64(Load(y), odd, Load(y + 8));
    const Lanes g = _mm512_permutex2var_epi64(Load(y + 16), even, Load(y + 24));
    const Lanes h = _mm512_permutex2var_epi64(Load(y + 16), odd, Load(y + 24));
    v[0] = _mm512_permutex2var_epi64(e, low, g);
    v[1] = _mm512_permutex2var_epi64(f, low, h);
    v[2] = _mm512_permutex2var_epi64(e, high, g);
    v[3] = _mm512_permutex2var_epi64(f, high, h);
  }
  KESTRANE_VECTOR_TARGET static void StoreBlocks(Limb* y, const Lanes v[4]) {
    const Lanes low = _mm512_setr_epi64(0, 1, 2, 3, 8, 9, 10, 11);
    const Lanes high = _mm512_setr_epi64(4, 5, 6, 7, 12, 13, 14, 15);
    const Lanes first = _mm512_setr_epi64(0, 8, 4, 12, 1, 9, 5, 13);
    const Lanes second = _mm512_setr_epi64(2, 10, 6, 14, 3, 11, 7, 15);
    const Lanes e = _mm512_permutex2var_epi64(v[0], low, v[2]);
    const Lanes g = _mm512_permutex2var_epi64(v[0], high, v[2]);
    const Lanes f = _mm512_permutex2var_epi64(v[1], low, v[3]);
    const Lanes h = _mm512_permutex2var_epi64(v[1], high, v[3]);
    Store(y, _mm512_permutex2var_epi64(e, first, f));
    Store(y + 8, _mm512_permutex2var_epi64(e, second, f));
    Store(y + 16, _mm512_permutex2var_epi64(g, first, h));
    Store(y + 24, _mm512_permutex2var_epi64(g, second, h));
  }

  // The block loop of Convolve on x[0..n), n a multiple of 32, eight blocks
  // at a time.
  KESTRANE_VECTOR_TARGET static void ConvolveBlocksVector(Limb* x, std::size_t n, const Limb* b, const NttRoot& w4,
                                                          const NttRoot& inverseW4) {
    const Lanes w = _mm512_set1_epi64(w4.value), wq = _mm512_set1_epi64(w4.quotient);
    const Lanes v = _mm512_set1_epi64(inverseW4.value), vq = _mm512_set1_epi64(inverseW4.quotient);
    for (std::size_t s = 0; s < n; s += 32) {
      Lanes y[4], f[4];
      LoadBlocks(x + s, y);
      LoadBlocks(b + s, f);
      const Lanes a0 = Reduce2(Add(y[0], y[2]));
      const Lanes a2 = Reduce2(Difference(y[0], y[2]));
      const Lanes a1 = Reduce2(Add(y[1], y[3]));
      const Lanes a3 = MultiplyByConstant(Difference(y[1], y[3]), w, wq);
      const Lanes z0 = MultiplyLazy(Reduce2(Add(a0, a1)), f[0]);
      const Lanes z1 = MultiplyLazy(Reduce2(Difference(a0, a1)), f[1]);
      const Lanes z2 = MultiplyLazy(Reduce2(Add(a2, a3)), f[2]);
      const Lanes z3 = MultiplyLazy(Reduce2(Difference(a2, a3)), f[3]);
      const Lanes c0 = Reduce2(Add(z0, z1));
      const Lanes c1 = Reduce2(Difference(z0, z1));
      const Lanes c2 = Reduce2(Add(z2, z3));
      const Lanes u3 = MultiplyByConstant(Difference(z2, z3), v, vq);
      y[0] = Add(c0, c2);
      y[2] = Difference(c0, c2);
      y[1] = Add(c1, u3);
      y[3] = Difference(c1, u3);
      StoreBlocks(x + s, y);
    }
  }

  // The input of TransformUpperStages at a[i..i+8), below 2P, zero from
  // a[an] on.
  KESTRANE_VECTOR_TARGET static Lanes InputVector(const Limb* a, std::size_t an, std::size_t i) {
    if (i >= an) return _mm512_setzero_si512();
    const __mmask8 mask = an - i >= 8 ? kAllLanes : static_cast<__mmask8>((1u << (an - i)) - 1);
    return Reduce2(Reduce2(_mm512_maskz_loadu_epi64(mask, a + i)));
  }

  // The first stage of TransformUpperStages from a alone, for h a multiple
  // of 8.
  KESTRANE_VECTOR_TARGET static void FirstStageVector(Limb* x, std::size_t h, const Limb* a, std::size_t an,
                                                      const NttRoot* roots) {
    for (std::size_t j = 0; j < h; j += 8) {
      const Lanes u = InputVector(a, an, j);
      Store(x + j, u);
      Store(x + j + h, MultiplyByRoot(u, roots + h + j));
    }
  }

  // The first pass of two stages of TransformUpperStages from a alone, for
  // q = h / 2 a multiple of 8.
  KESTRANE_VECTOR_TARGET static void FirstPassVector(Limb* x, std::size_t h, const Limb* a, std::size_t an,
                                                     const NttRoot* roots) {
    const std::size_t q = h / 2;
    for (std::size_t j = 0; j < q; j += 8) {
      const Lanes a0 = InputVector(a, an, j);
      const Lanes a1 = InputVector(a, an, j + q);
      const Lanes a2 = MultiplyByRoot(a0, roots + h + j);
      const Lanes a3 = MultiplyByRoot(a1, roots + h + j + q);
      Store(x + j, Reduce2(Add(a0, a1)));
      Store(x + j + q, MultiplyByRoot(Difference(a0, a1), roots + q + j));
      Store(x + j + 2 * q, Reduce2(Add(a2, a3)));
      Store(x + j + 3 * q, MultiplyByRoot(Difference(a2, a3), roots + q + j));
    }
  }

  // The radix-4 butterflies of ForwardPasses on v[0..4), the points j,
  // j + q, j + 2q, j + 3q of eight blocks or runs, with the roots
  // w_2h^j (w2), w_2h^(j+q) (w3) and w_h^j (w) in lanes.
  KESTRANE_VECTOR_TARGET static void ForwardButterflies(Lanes v[4], const Lanes w2[2], const Lanes w3[2],
                                                        const Lanes w[2]) {
    const Lanes a0 = Reduce2(Add(v[0], v[2]));
    const Lanes a2 = MultiplyByConstant(Difference(v[0], v[2]), w2[0], w2[1]);
    const Lanes a1 = Reduce2(Add(v[1], v[3]));
    const Lanes a3 = MultiplyByConstant(Difference(v[1], v[3]), w3[0], w3[1]);
    v[0] = Reduce2(Add(a0, a1));
    v[1] = MultiplyByConstant(Difference(a0, a1), w[0], w[1]);
    v[2] = Reduce2(Add(a2, a3));
    v[3] = MultiplyByConstant(Difference(a2, a3), w[0], w[1]);
  }

  // The radix-4 butterflies of BackwardUpperStages on v[0..4), the points
  // j, j + h, j + 2h, j + 3h, with the roots w_2h^j (w1), w_4h^j (w2) and
  // w_4h^(j+h) (w3) in lanes.
  KESTRANE_VECTOR_TARGET static void BackwardButterflies(Lanes v[4], const Lanes w1[2], const Lanes w2[2],
                                                         const Lanes w3[2]) {
    const Lanes x0 = Reduce2(v[0]);
    const Lanes t1 = MultiplyByConstant(v[1], w1[0], w1[1]);
    const Lanes x2 = Reduce2(v[2]);
    const Lanes t3 = MultiplyByConstant(v[3], w1[0], w1[1]);
    const Lanes a0 = Reduce2(Add(x0, t1));
    const Lanes a1 = Reduce2(Difference(x0, t1));
    const Lanes u2 = MultiplyByConstant(Add(x2, t3), w2[0], w2[1]);
    const Lanes u3 = MultiplyByConstant(Difference(x2, t3), w3[0], w3[1]);
    v[0] = Add(a0, u2);
    v[2] = Difference(a0, u2);
    v[1] = Add(a1, u3);
    v[3] = Difference(a1, u3);
  }

  // roots r[0..8) in lanes, values then quotients; or r[0..4) twice, for
  // runs of four points in two blocks side by side.
  KESTRANE_VECTOR_TARGET static void RootLanes(const NttRoot* r, Lanes w[2]) { LoadRoots(r, w[0], w[1]); }
  KESTRANE_VECTOR_TARGET static void FourRootLanes(const NttRoot* r, Lanes w[2]) {
    const Lanes four = Load(&r->value);
    w[0] = _mm512_maskz_permutexvar_epi64(kAllLanes, _mm512_setr_epi64(0, 2, 4, 6, 0, 2, 4, 6), four);
    w[1] = _mm512_maskz_permutexvar_epi64(kAllLanes, _mm512_setr_epi64(1, 3, 5, 7, 1, 3, 5, 7), four);
  }

  // A pass of radix-4 butterflies on blocks of 16 points, runs of four at
  // y[0], y[4], y[8], y[12] with the same roots in every block: two blocks
  // at a time, each in half the lanes. n is a multiple of 32.
  KESTRANE_VECTOR_TARGET static void ShortRunsPass(Limb* x, std::size_t n, const NttRoot* roots1,
                                                   const NttRoot* roots2, const NttRoot* roots3, bool forward) {
    Lanes w1[2], w2[2], w3[2];
    FourRootLanes(roots1, w1);
    FourRootLanes(roots2, w2);
    FourRootLanes(roots3, w3);
    for (std::size_t s = 0; s < n; s += 32) {
      Limb* y = x + s;
      Lanes v[4];
      // Lanes 0..3 from y[4k..4k+4), lanes 4..7 from y[16+4k..20+4k).
      for (int k = 0; k < 4; ++k) {
        v[k] = _mm512_mask_loadu_epi64(_mm512_maskz_loadu_epi64(0x0f, y + 4 * k), 0xf0, y + 12 + 4 * k);
      }
      if (forward) {
        ForwardButterflies(v, w1, w2, w3);
      } else {
        BackwardButterflies(v, w1, w2, w3);
      }
      for (int k = 0; k < 4; ++k) {
        _mm512_mask_storeu_epi64(y + 4 * k, 0x0f, v[k]);
        _mm512_mask_storeu_epi64(y + 12 + 4 * k, 0xf0, v[k]);
      }
    }
  }

  // One pass of ForwardPasses, for q = h / 2 a multiple of 8, or 4 with n
  // a multiple of 32.
  KESTRANE_VECTOR_TARGET static void ForwardPassVector(Limb* x, std::size_t n, std::size_t h, const NttRoot* roots) {
    const std::size_t q = h / 2;
    if (q == 4) return ShortRunsPass(x, n, roots + h, roots + h + q, roots + q, true);
    for (std::size_t s = 0; s < n; s += 2 * h) {
      Limb* y = x + s;
      for (std::size_t j = 0; j < q; j += 8) {
        Lanes v[4] = {Load(y + j), Load(y + j + q), Load(y + j + 2 * q), Load(y + j + 3 * q)};
        Lanes w2[2], w3[2], w[2];
        RootLanes(roots + h + j, w2);
        RootLanes(roots + h + j + q, w3);
        RootLanes(roots + q + j, w);
        ForwardButterflies(v, w2, w3, w);
        for (int k = 0; k < 4; ++k) Store(y + j + k * q, v[k]);
      }
    }
  }

  // One pass of BackwardUpperStages, for h a multiple of 8, or 4 with n a
  // multiple of 32.
  KESTRANE_VECTOR_TARGET static void BackwardPassVector(Limb* x, std::size_t n, std::size_t h, const NttRoot* roots) {
    if (h == 4) return ShortRunsPass(x, n, roots + h, roots + 2 * h, roots + 3 * h, false);
    for (std::size_t s = 0; s < n; s += 4 * h) {
      Limb* y = x + s;
      for (std::size_t j = 0; j < h; j += 8) {
        Lanes v[4] = {Load(y + j), Load(y + j + h), Load(y + j + 2 * h), Load(y + j + 3 * h)};
        Lanes w1[2], w2[2], w3[2];
        RootLanes(roots + h + j, w1);
        RootLanes(roots + 2 * h + j, w2);
        RootLanes(roots + 3 * h + j, w3);
        BackwardButterflies(v, w1, w2, w3);
        for (int k = 0; k < 4; ++k) Store(y + j + k * h, v[k]);
      }
    }
  }

  // The last radix-2 stage of BackwardUpperStages, for h a multiple of 8.
  KESTRANE_VECTOR_TARGET static void BackwardLastStageVector(Limb* x, std::size_t h, const NttRoot* roots) {
    for (std::size_t j = 0; j < h; j += 8) {
      const Lanes u = Reduce2(Load(x + j));
      const Lanes v = MultiplyByRoot(Load(x + j + h), roots + h + j);
      Store(x + j, Add(u, v));
      Store(x + j + h, Difference(u, v));
    }
  }
#endif

  // The root of Montgomery form m < P: as w * 2^64 = quotient * P + m, the
  // quotient is -m / P modulo 2^64.
  static NttRoot RootOf(Limb m) { return {Multiply(m, 1), (0 - m) * kInverse}; }
  static Limb ToMontgomery(Limb x) { return Multiply(x, kR2); }
  static Limb Power(Limb base, Limb exponent) {  // Montgomery forms
    Limb result = kOne;
    for (; exponent != 0; exponent >>= 1) {
      if (exponent & 1) result = Multiply(result, base);
      base = Multiply(base, base);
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
    Limb power = kOne;
    for (std::size_t j = 0; j < std::min(half, kStride); ++j) {
      roots[half + j].value = power;
      power = Multiply(power, w);
    }
    for (std::size_t j = kStride; j < half; ++j) {
      roots[half + j].value = Multiply(roots[half + j - kStride].value, power);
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

  // Decimation in frequency: natural order in, bit-reversed order out, values
  // below 2P in and out. The stage of half-size h pairs x[j] with x[j + h]
  // under the root w_2h^j; stages run two at a time, which halves the passes
  // over memory. These are the passes from half-size h, a power of 4 or
  // twice one, down to half-size 4; the last two stages run block by block
  // (ForwardLastStages), each with the pass that follows.
  static void ForwardPasses(Limb* x, std::size_t n, std::size_t h, const NttRoot* roots) {
    for (; h >= 4; h /= 4) {
      const std::size_t q = h / 2;
#ifdef KESTRANE_NTT_VECTOR
      if (vectorPath && (q >= 8 || (q == 4 && n >= 32))) {
        ForwardPassVector(x, n, h, roots);
        continue;
      }
#endif
      for (std::size_t s = 0; s < n; s += 2 * h) {
        Limb* y = x + s;
        for (std::size_t j = 0; j < q; ++j) {
          const Limb x0 = y[j], x1 = y[j + q], x2 = y[j + 2 * q], x3 = y[j + 3 * q];
          const Limb a0 = Reduce2(x0 + x2);
          const Limb a2 = MultiplyByRoot(x0 - x2 + 2 * P, roots[h + j]);
          const Limb a1 = Reduce2(x1 + x3);
          const Limb a3 = MultiplyByRoot(x1 - x3 + 2 * P, roots[h + j + q]);
          const NttRoot& w = roots[q + j];
          y[j] = Reduce2(a0 + a1);
          y[j + q] = MultiplyByRoot(a0 - a1 + 2 * P, w);
          y[j + 2 * q] = Reduce2(a2 + a3);
          y[j + 3 * q] = MultiplyByRoot(a2 - a3 + 2 * P, w);
        }
      }
    }
  }

  // The last two stages of Forward on one block y[0..4): of their roots only
  // w_4 = roots[3] is not 1.
  static void ForwardLastStages(Limb* y, const NttRoot& w4) {
    const Limb a0 = Reduce2(y[0] + y[2]);
    const Limb a2 = Reduce2(y[0] - y[2] + 2 * P);
    const Limb a1 = Reduce2(y[1] + y[3]);
    const Limb a3 = MultiplyByRoot(y[1] - y[3] + 2 * P, w4);
    y[0] = Reduce2(a0 + a1);
    y[1] = Reduce2(a0 - a1 + 2 * P);
    y[2] = Reduce2(a2 + a3);
    y[3] = Reduce2(a2 - a3 + 2 * P);
  }

  // Decimation in time: bit-reversed order in, natural order out, unscaled;
  // the stages of Forward undone in reverse, two at a time. Values below 2P
  // in and below 4P out: past the first two stages each butterfly brings its
  // first input below 2P and leaves its outputs below 4P (Harvey), one
  // reduction where both outputs would take one. The first two stages run
  // block by block (BackwardFirstStages), these are the rest.
  static void BackwardUpperStages(Limb* x, std::size_t n, const NttRoot* roots) {
    std::size_t h = 4;
    for (; 4 * h <= n; h *= 4) {
#ifdef KESTRANE_NTT_VECTOR
      if (vectorPath && (h >= 8 || n >= 32)) {
        BackwardPassVector(x, n, h, roots);
        continue;
      }
#endif
      for (std::size_t s = 0; s < n; s += 4 * h) {
        Limb* y = x + s;
        for (std::size_t j = 0; j < h; ++j) {
          const NttRoot& w = roots[h + j];
          const Limb x0 = Reduce2(y[j]);
          const Limb t1 = MultiplyByRoot(y[j + h], w);
          const Limb x2 = Reduce2(y[j + 2 * h]);
          const Limb t3 = MultiplyByRoot(y[j + 3 * h], w);
          const Limb a0 = Reduce2(x0 + t1);
          const Limb a1 = Reduce2(x0 - t1 + 2 * P);
          const Limb u2 = MultiplyByRoot(x2 + t3, roots[2 * h + j]);
          const Limb u3 = MultiplyByRoot(x2 - t3 + 2 * P, roots[3 * h + j]);
          y[j] = a0 + u2;
          y[j + 2 * h] = a0 - u2 + 2 * P;
          y[j + h] = a1 + u3;
          y[j + 3 * h] = a1 - u3 + 2 * P;
        }
      }
    }
    if (h < n) {
#ifdef KESTRANE_NTT_VECTOR
      if (vectorPath && h >= 8) {
        BackwardLastStageVector(x, h, roots);
        return;
      }
#endif
      for (std::size_t j = 0; j < h; ++j) {
        const Limb u = Reduce2(x[j]);
        const Limb v = MultiplyByRoot(x[j + h], roots[h + j]);
        x[j] = u + v;
        x[j + h] = u - v + 2 * P;
      }
    }
  }

  // The first two stages of Backward on one block y[0..4), values below 2P
  // in and 4P out: of their roots only the inverse w_4 is not 1.
  static void BackwardFirstStages(Limb* y, const NttRoot& w4) {
    const Limb a0 = Reduce2(y[0] + y[1]);
    const Limb a1 = Reduce2(y[0] - y[1] + 2 * P);
    const Limb a2 = Reduce2(y[2] + y[3]);
    const Limb u3 = MultiplyByRoot(y[2] - y[3] + 2 * P, w4);
    y[0] = a0 + a2;
    y[2] = a0 - a2 + 2 * P;
    y[1] = a1 + u3;
    y[3] = a1 - u3 + 2 * P;
  }

  // The first stage (or with twoStages the first pass of two) of
  // TransformUpperStages from a alone, eight points at a time, where the
  // vector passes are on and its run of points is long enough; gives how
  // much of the run it did, all or none.
  static std::size_t FirstStagesByVector(Limb* x, std::size_t h, const Limb* a, std::size_t an, const NttRoot* roots,
                                         bool twoStages) {
    const std::size_t run = twoStages ? h / 2 : h;
#ifdef KESTRANE_NTT_VECTOR
    if (vectorPath && run >= 8) {
      if (twoStages) {
        FirstPassVector(x, h, a, an, roots);
      } else {
        FirstStageVector(x, h, a, an, roots);
      }
      return run;
    }
#endif
    (void)x, (void)a, (void)an, (void)roots, (void)run;
    return 0;
  }

  // x[0..n) := a[0..an) zero-padded, below 2P, through the stages of
  // Forward but the last two. When a fills at most the lower half, as the
  // parse's operands do, the first stage (or pass of two) reads a itself:
  // with the upper half zero its sums and differences are its inputs.
  static void TransformUpperStages(Limb* x, std::size_t n, const Limb* a, std::size_t an, const NttRoot* roots) {
    const std::size_t h = n / 2;
    const bool oddStage = std::countr_zero(n) % 2 == 1;
    const auto input = [a, an](std::size_t i) { return i < an ? Reduce2(Reduce2(a[i])) : Limb{0}; };
    if (an <= h && oddStage) {
      for (std::size_t j = FirstStagesByVector(x, h, a, an, roots, false); j < h; ++j) {
        const Limb u = input(j);
        x[j] = u;
        x[j + h] = MultiplyByRoot(u, roots[h + j]);
      }
      ForwardPasses(x, n, h / 2, roots);
    } else if (an <= h && h >= 4) {
      const std::size_t q = h / 2;
      for (std::size_t j = FirstStagesByVector(x, h, a, an, roots, true); j < q; ++j) {
        const Limb a0 = input(j);
        const Limb a1 = input(j + q);
        const Limb a2 = MultiplyByRoot(a0, roots[h + j]);
        const Limb a3 = MultiplyByRoot(a1, roots[h + j + q]);
        const NttRoot& w = roots[q + j];
        x[j] = Reduce2(a0 + a1);
        x[j + q] = MultiplyByRoot(a0 - a1 + 2 * P, w);
        x[j + 2 * q] = Reduce2(a2 + a3);
        x[j + 3 * q] = MultiplyByRoot(a2 - a3 + 2 * P, w);
      }
      ForwardPasses(x, n, h / 4, roots);
    } else {
      for (std::size_t i = 0; i < n; ++i) x[i] = input(i);
      if (oddStage) {
        for (std::size_t j = 0; j < h; ++j) {
          const Limb u = x[j];
          const Limb v = x[j + h];
          x[j] = Reduce2(u + v);
          x[j + h] = MultiplyByRoot(u - v + 2 * P, roots[h + j]);
        }
      }
      ForwardPasses(x, n, oddStage ? h / 2 : h, roots);
    }
  }

  // roots and inverse roots for up to n points.
  static void Roots(NttRoot* tables, std::size_t n) { RootTables(tables, tables + n, n); }

  // The factor's transform of n points, scaled so that a product with it
  // comes out of Backward exact: each value times 2^64 / n undoes the 2^-64
  // of a product and the factor n of the two transforms.
  static void Prepare(Limb* transform, std::size_t n, const Limb* b, std::size_t bn, const NttRoot* roots) {
    TransformUpperStages(transform, n, b, bn, roots);
    const Limb scale = Multiply(Power(ToMontgomery(n % P), P - 2), kR2);
    for (Limb* y = transform; y != transform + n; y += 4) {
      ForwardLastStages(y, roots[3]);
      for (int i = 0; i < 4; ++i) y[i] = Multiply(y[i], scale);
    }
  }

  // x[0..n) := a * b modulo P, below 4P: the cyclic convolution of a and the
  // factor whose transform is given. The pointwise product runs between the
  // last stages of one transform and the first of the other, block by block.
  static void Convolve(Limb* x, std::size_t n, const Limb* a, std::size_t an, const Limb* b, const NttRoot* roots,
                       const NttRoot* inverseRoots) {
    TransformUpperStages(x, n, a, an, roots);
    std::size_t s = 0;
#ifdef KESTRANE_NTT_VECTOR
    if (vectorPath && n >= 32) {
      ConvolveBlocksVector(x, n, b, roots[3], inverseRoots[3]);
      s = n;
    }
#endif
    for (; s < n; s += 4) {
      Limb* y = x + s;
      ForwardLastStages(y, roots[3]);
      for (int i = 0; i < 4; ++i) y[i] = MultiplyLazy(y[i], b[s + i]);
      BackwardFirstStages(y, inverseRoots[3]);
    }
    BackwardUpperStages(x, n, inverseRoots);
  }

  // x[0..n) := b * b modulo P, below 4P, for the factor's transform b. The
  // square of the scaled transform holds 2^64 / n once too often, and the
  // product with n (a plain number) takes it off.
  static void ConvolveSquare(Limb* x, std::size_t n, const Limb* b, const NttRoot* inverseRoots) {
    const Limb points = n % P;
    for (std::size_t s = 0; s < n; s += 4) {
      Limb* y = x + s;
      for (int i = 0; i < 4; ++i) y[i] = MultiplyLazy(MultiplyLazy(b[s + i], b[s + i]), points);
      BackwardFirstStages(y, inverseRoots[3]);
    }
    BackwardUpperStages(x, n, inverseRoots);
  }
};

constexpr Limb P1 = 4611685941117976577ULL;
constexpr Limb P2 = 4611685692009873409ULL;
constexpr Limb P3 = 4611685606110527489ULL;
using Field1 = Field<P1, 3>;
using Field2 = Field<P2, 19>;
using Field3 = Field<P3, 3>;

constexpr Limb MultiplyMod(Limb x, Limb y, Limb m) { return static_cast<Limb>(static_cast<DoubleLimb>(x) * y % m); }
constexpr Limb PowerMod(Limb base, Limb exponent, Limb m) {
  Limb result = 1;
  for (; exponent != 0; exponent >>= 1) {
    if (exponent & 1) result = MultiplyMod(result, base, m);
    base = MultiplyMod(base, base, m);
  }
  return result;
}
// A constant c < P with its quotient, for products by it as by a root.
constexpr NttRoot ConstantOf(Limb c, Limb p) { return {c, static_cast<Limb>((static_cast<DoubleLimb>(c) << 64) / p)}; }

// The constants of Garner's join: 1/P1 mod P2, 1/(P1 P2) mod P3, and
// P1/(P1 P2) mod P3.
constexpr Limb kInverseP1P2ModP3 = PowerMod(MultiplyMod(P1 % P3, P2 % P3, P3), P3 - 2, P3);
constexpr NttRoot kJoinP2 = ConstantOf(PowerMod(P1 % P2, P2 - 2, P2), P2);
constexpr NttRoot kJoinP3 = ConstantOf(kInverseP1P2ModP3, P3);
constexpr NttRoot kJoinP3FromP2 = ConstantOf(MultiplyMod(P1 % P3, kInverseP1P2ModP3, P3), P3);

// The residues x1, x2, x3 of one coefficient modulo P1, P2, P3 (each below
// four times its prime) := its mixed-radix digits r1 < P1, v2 < P2, v3 < P3,
// the coefficient being r1 + P1 v2 + P1 P2 v3 (Garner).
void MixedRadixDigits(Limb& x1, Limb& x2, Limb& x3) {
  const Limb r1 = Field1::Reduce1(Field1::Reduce2(x1));
  const Limb r2 = Field2::Reduce1(Field2::Reduce2(x2));
  const Limb r3 = Field3::Reduce1(Field3::Reduce2(x3));
  const Limb v2 = Field2::Reduce1(Field2::MultiplyByRoot(r2 + P2 - Field2::Reduce1(r1), kJoinP2));
  const Limb y1 = Field3::MultiplyByRoot(r3 + P3 - Field3::Reduce1(r1), kJoinP3);
  const Limb y2 = Field3::MultiplyByRoot(v2, kJoinP3FromP2);
  x1 = r1;
  x2 = v2;
  x3 = Field3::Reduce1(Field3::Reduce2(y1 - y2 + 2 * P3));
}

#ifdef KESTRANE_NTT_VECTOR
// MixedRadixDigits on x[0..count), eight coefficients at a time; count is a
// multiple of 8.
KESTRANE_VECTOR_TARGET void MixedRadixDigitsVector(Limb* x1, Limb* x2, Limb* x3, std::size_t count) {
  const Lanes c2 = _mm512_set1_epi64(kJoinP2.value), q2 = _mm512_set1_epi64(kJoinP2.quotient);
  const Lanes c3 = _mm512_set1_epi64(kJoinP3.value), q3 = _mm512_set1_epi64(kJoinP3.quotient);
  const Lanes c32 = _mm512_set1_epi64(kJoinP3FromP2.value), q32 = _mm512_set1_epi64(kJoinP3FromP2.quotient);
  const Lanes p2 = _mm512_set1_epi64(P2), p3 = _mm512_set1_epi64(P3);
  for (std::size_t i = 0; i < count; i += 8) {
    const Lanes r1 = Field1::Reduce1(Field1::Reduce2(Load(x1 + i)));
    const Lanes r2 = Field2::Reduce1(Field2::Reduce2(Load(x2 + i)));
    const Lanes r3 = Field3::Reduce1(Field3::Reduce2(Load(x3 + i)));
    const Lanes d2 = _mm512_sub_epi64(Add(r2, p2), Field2::Reduce1(r1));
    const Lanes v2 = Field2::Reduce1(Field2::MultiplyByConstant(d2, c2, q2));
    const Lanes d3 = _mm512_sub_epi64(Add(r3, p3), Field3::Reduce1(r1));
    const Lanes y1 = Field3::MultiplyByConstant(d3, c3, q3);
    const Lanes y2 = Field3::MultiplyByConstant(v2, c32, q32);
    Store(x1 + i, r1);
    Store(x2 + i, v2);
    Store(x3 + i, Field3::Reduce1(Field3::Reduce2(Field3::Difference(y1, y2))));
  }
}
#endif

// r[0..length) := the number whose coefficients, in base 2^64, have the
// residues x1, x2, x3 modulo P1, P2, P3 (each below four times its prime);
// the residues are overwritten on the way. Coefficient i, below 2^186, is
// added at limb i into a three-limb running sum whose low limb is then final.
void JoinResidues(Limb* r, std::size_t length, Limb* x1, Limb* x2, Limb* x3) {
  std::size_t done = 0;
#ifdef KESTRANE_NTT_VECTOR
  if (vectorPath) {
    done = (length - 1) / 8 * 8;
    MixedRadixDigitsVector(x1, x2, x3, done);
  }
#endif
  for (std::size_t i = done; i + 1 < length; ++i) MixedRadixDigits(x1[i], x2[i], x3[i]);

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

bool NttVectorPath() {
#ifdef KESTRANE_NTT_VECTOR
  return vectorPath;
#else
  return false;
#endif
}

bool UseNttVectorPath(bool on) {
#ifdef KESTRANE_NTT_VECTOR
  vectorPath = on && VectorSupported();
#else
  (void)on;
#endif
  return NttVectorPath();
}

// At least 4, the block of the first and last two stages.
std::size_t NttPoints(std::size_t productLength) { return std::bit_ceil(std::max<std::size_t>(productLength - 1, 4)); }

NttRoots::NttRoots(std::size_t points, Limb* storage) : points_(points) {
  assert(points >= 4 && std::has_single_bit(points));
  // The storage is reused for the roots: the objects begin their lifetime
  // here, before any is read.
  static_assert(sizeof(NttRoot) == 2 * sizeof(Limb) && alignof(NttRoot) == alignof(Limb));
  NttRoot* tables = reinterpret_cast<NttRoot*>(storage);
  std::uninitialized_default_construct_n(tables, 6 * points);
  Field1::Roots(tables, points);
  Field2::Roots(tables + 2 * points, points);
  Field3::Roots(tables + 4 * points, points);
  tables_ = tables;
}

NttFactor::NttFactor(const NttRoots& roots, const Limb* b, std::size_t bn, std::size_t productLength, Limb* storage)
    : roots_(roots), bn_(bn), productLength_(productLength), n_(NttPoints(productLength)), transforms_(storage) {
  assert(bn >= 1 && bn <= productLength);
  assert(n_ <= roots.Points());
  assert(Disjoint<Limb>(storage, StorageLimbs(productLength), b, bn));
  Field1::Prepare(storage, n_, b, bn, roots.Of(0));
  Field2::Prepare(storage + n_, n_, b, bn, roots.Of(1));
  Field3::Prepare(storage + 2 * n_, n_, b, bn, roots.Of(2));
}

void NttFactor::MultiplyInto(Limb* r, const Limb* a, std::size_t an, Limb* work) const {
  assert(an >= 1 && an + bn_ <= productLength_);
  assert(Disjoint(r, an + bn_, a, an) && Disjoint<Limb>(r, an + bn_, transforms_, 3 * n_));
  assert(Disjoint<Limb>(r, an + bn_, work, WorkLimbs()) && Disjoint<Limb>(a, an, work, WorkLimbs()));
  Limb* x1 = work;
  Limb* x2 = x1 + n_;
  Limb* x3 = x2 + n_;
  const std::size_t m = roots_.Points();
  Field1::Convolve(x1, n_, a, an, transforms_, roots_.Of(0), roots_.Of(0) + m);
  Field2::Convolve(x2, n_, a, an, transforms_ + n_, roots_.Of(1), roots_.Of(1) + m);
  Field3::Convolve(x3, n_, a, an, transforms_ + 2 * n_, roots_.Of(2), roots_.Of(2) + m);
  JoinResidues(r, an + bn_, x1, x2, x3);
}

void NttFactor::SquareInto(Limb* r, Limb* work) const {
  assert(2 * bn_ <= productLength_);
  assert(Disjoint<Limb>(r, 2 * bn_, work, WorkLimbs()) && Disjoint<Limb>(r, 2 * bn_, transforms_, 3 * n_));
  Limb* x1 = work;
  Limb* x2 = x1 + n_;
  Limb* x3 = x2 + n_;
  const std::size_t m = roots_.Points();
  Field1::ConvolveSquare(x1, n_, transforms_, roots_.Of(0) + m);
  Field2::ConvolveSquare(x2, n_, transforms_ + n_, roots_.Of(1) + m);
  Field3::ConvolveSquare(x3, n_, transforms_ + 2 * n_, roots_.Of(2) + m);
  JoinResidues(r, 2 * bn_, x1, x2, x3);
}

void NttMultiply(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn) {
  assert(an >= 1 && bn >= 1 && an + bn <= (std::size_t{1} << 32));
  assert(Disjoint(r, an + bn, a, an) && Disjoint(r, an + bn, b, bn));
  // One block for the roots, b's transform and the product's work.
  const std::size_t points = NttPoints(an + bn);
  const std::size_t rootLimbs = NttRoots::StorageLimbs(points);
  const std::size_t factorLimbs = NttFactor::StorageLimbs(an + bn);
  LimbVector storage(rootLimbs + 2 * factorLimbs);
  const NttRoots roots(points, storage.data());
  const NttFactor factor(roots, b, bn, an + bn, storage.data() + rootLimbs);
  factor.MultiplyInto(r, a, an, storage.data() + rootLimbs + factorLimbs);
}

}  // namespace limbs
