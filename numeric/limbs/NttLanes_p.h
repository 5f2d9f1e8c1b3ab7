// Not the limbs' interface: internal to numeric/limbs/, it may change without notice.
#pragma once
// The lane types over which the transforms' kernels are written once. A lane
// type holds kCount points of a transform in a Vector and kCount roots in a
// Root, which has the fields of NttRoot. Its operations work lane by lane,
// modulo 2^64:
//   Load, Store            the points x[0..kCount)
//   LoadFirst, StoreFirst  the first min(count, kCount) of them, count >= 1;
//                          the other lanes load as zero and are not stored
//   Splat                  one value in every lane
//   Add, Subtract, Minimum, MultiplyLow, and MultiplyHigh (the high half of
//                          the 128-bit product)
//   LoadRoots, SplatRoot   the roots r[0..kCount), or one root in every lane
//   LoadBlocks, StoreBlocks  kCount blocks of four points y[0..4 kCount),
//                          transposed: lane b of v[k] holds point k of block b
// ScalarLanes, one lane, is plain C++: the scalar path's. VectorLanes, eight
// lanes, is AVX-512 (F and DQ): the vector path's. It, and every kernel
// instantiated over it, is compiled for that target alone, between
// KESTRANE_VECTOR_PATH_BEGIN and KESTRANE_VECTOR_PATH_END, and runs only
// where the processor has it.
#include <algorithm>
#include <cassert>
#include <cstddef>

#include "numeric/limbs/LimbNtt.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KESTRANE_VECTOR_PATH 1
#if defined(__clang__)
#define KESTRANE_VECTOR_PATH_BEGIN \
  _Pragma("clang attribute push(__attribute__((target(\"avx512f,avx512dq\"))), apply_to = function)")
#define KESTRANE_VECTOR_PATH_END _Pragma("clang attribute pop")
#else
#define KESTRANE_VECTOR_PATH_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx512f,avx512dq\")")
#define KESTRANE_VECTOR_PATH_END _Pragma("GCC pop_options")
#endif
#endif

namespace limbs {

struct ScalarLanes {
  static constexpr std::size_t kCount = 1;
  using Vector = Limb;
  using Root = NttRoot;

  static Vector Load(const Limb* x) { return *x; }
  static void Store(Limb* x, Vector v) { *x = v; }
  static Vector LoadFirst(const Limb* x, [[maybe_unused]] std::size_t count) {
    assert(count >= 1);
    return *x;
  }
  static void StoreFirst(Limb* x, Vector v, [[maybe_unused]] std::size_t count) {
    assert(count >= 1);
    *x = v;
  }
  static Vector Splat(Limb c) { return c; }
  static Vector Add(Vector x, Vector y) { return x + y; }
  static Vector Subtract(Vector x, Vector y) { return x - y; }
  static Vector Minimum(Vector x, Vector y) { return std::min(x, y); }
  static Vector MultiplyLow(Vector x, Vector y) { return x * y; }
  static Vector MultiplyHigh(Vector x, Vector y) {
    return static_cast<Limb>((static_cast<DoubleLimb>(x) * y) >> 64);
  }
  static Root LoadRoots(const NttRoot* r) { return *r; }
  static Root SplatRoot(const NttRoot& r) { return r; }
  // Point by point, which keeps the points in registers where a copy of the
  // block would not.
  static void LoadBlocks(const Limb* y, Vector v[4]) { v[0] = y[0], v[1] = y[1], v[2] = y[2], v[3] = y[3]; }
  static void StoreBlocks(Limb* y, const Vector v[4]) { y[0] = v[0], y[1] = v[1], y[2] = v[2], y[3] = v[3]; }
};

#ifdef KESTRANE_VECTOR_PATH
KESTRANE_VECTOR_PATH_BEGIN

// Beyond the operations of every lane type, the halves of a vector apart,
// for runs of four points: lanes 0..3 hold low[0..4) and lanes 4..7
// high[0..4), and HalfRoots puts the roots r[0..4) in both halves.
struct VectorLanes {
  static constexpr std::size_t kCount = 8;
  using Vector = __m512i;
  struct Root {
    Vector value;
    Vector quotient;
  };

  static Vector Load(const Limb* x) { return _mm512_loadu_si512(x); }
  static void Store(Limb* x, Vector v) { _mm512_storeu_si512(x, v); }
  static Vector LoadFirst(const Limb* x, std::size_t count) { return _mm512_maskz_loadu_epi64(FirstLanes(count), x); }
  static void StoreFirst(Limb* x, Vector v, std::size_t count) { _mm512_mask_storeu_epi64(x, FirstLanes(count), v); }
  static Vector Splat(Limb c) { return _mm512_set1_epi64(static_cast<long long>(c)); }
  static Vector Add(Vector x, Vector y) { return _mm512_add_epi64(x, y); }
  static Vector Subtract(Vector x, Vector y) { return _mm512_sub_epi64(x, y); }
  static Vector Minimum(Vector x, Vector y) { return _mm512_maskz_min_epu64(kAll, x, y); }
  static Vector MultiplyLow(Vector x, Vector y) { return _mm512_mullo_epi64(x, y); }
  // From four 32-bit products.
  static Vector MultiplyHigh(Vector x, Vector y) {
    const Vector low32 = Splat(0xffffffffULL);
    const Vector xh = ShiftDown32(x);
    const Vector yh = ShiftDown32(y);
    const Vector ll = Multiply32(x, y);
    const Vector lh = Multiply32(x, yh);
    const Vector hl = Multiply32(xh, y);
    const Vector hh = Multiply32(xh, yh);
    const Vector mid = Add(Add(ShiftDown32(ll), _mm512_and_si512(lh, low32)), _mm512_and_si512(hl, low32));
    return Add(Add(hh, ShiftDown32(mid)), Add(ShiftDown32(lh), ShiftDown32(hl)));
  }

  static Root LoadRoots(const NttRoot* r) {
    const Vector first = Load(&r[0].value);
    const Vector second = Load(&r[4].value);
    return {_mm512_permutex2var_epi64(first, _mm512_setr_epi64(0, 2, 4, 6, 8, 10, 12, 14), second),
            _mm512_permutex2var_epi64(first, _mm512_setr_epi64(1, 3, 5, 7, 9, 11, 13, 15), second)};
  }
  static Root SplatRoot(const NttRoot& r) { return {Splat(r.value), Splat(r.quotient)}; }

  static void LoadBlocks(const Limb* y, Vector v[4]) {
    const Vector even = _mm512_setr_epi64(0, 4, 8, 12, 2, 6, 10, 14);
    const Vector odd = _mm512_setr_epi64(1, 5, 9, 13, 3, 7, 11, 15);
    const Vector low = _mm512_setr_epi64(0, 1, 2, 3, 8, 9, 10, 11);
    const Vector high = _mm512_setr_epi64(4, 5, 6, 7, 12, 13, 14, 15);
    const Vector e = _mm512_permutex2var_epi64(Load(y), even, Load(y + 8));
    const Vector f = _mm512_permutex2var_epi64(Load(y), odd, Load(y + 8));
    const Vector g = _mm512_permutex2var_epi64(Load(y + 16), even, Load(y + 24));
    const Vector h = _mm512_permutex2var_epi64(Load(y + 16), odd, Load(y + 24));
    v[0] = _mm512_permutex2var_epi64(e, low, g);
    v[1] = _mm512_permutex2var_epi64(f, low, h);
    v[2] = _mm512_permutex2var_epi64(e, high, g);
    v[3] = _mm512_permutex2var_epi64(f, high, h);
  }
  static void StoreBlocks(Limb* y, const Vector v[4]) {
    const Vector low = _mm512_setr_epi64(0, 1, 2, 3, 8, 9, 10, 11);
    const Vector high = _mm512_setr_epi64(4, 5, 6, 7, 12, 13, 14, 15);
    const Vector first = _mm512_setr_epi64(0, 8, 4, 12, 1, 9, 5, 13);
    const Vector second = _mm512_setr_epi64(2, 10, 6, 14, 3, 11, 7, 15);
    const Vector e = _mm512_permutex2var_epi64(v[0], low, v[2]);
    const Vector g = _mm512_permutex2var_epi64(v[0], high, v[2]);
    const Vector f = _mm512_permutex2var_epi64(v[1], low, v[3]);
    const Vector h = _mm512_permutex2var_epi64(v[1], high, v[3]);
    Store(y, _mm512_permutex2var_epi64(e, first, f));
    Store(y + 8, _mm512_permutex2var_epi64(e, second, f));
    Store(y + 16, _mm512_permutex2var_epi64(g, first, h));
    Store(y + 24, _mm512_permutex2var_epi64(g, second, h));
  }

  static Vector LoadHalves(const Limb* low, const Limb* high) {
    return _mm512_mask_loadu_epi64(_mm512_maskz_loadu_epi64(0x0f, low), 0xf0, high - 4);
  }
  static void StoreHalves(Limb* low, Limb* high, Vector v) {
    _mm512_mask_storeu_epi64(low, 0x0f, v);
    _mm512_mask_storeu_epi64(high - 4, 0xf0, v);
  }
  static Root HalfRoots(const NttRoot* r) {
    const Vector four = Load(&r->value);
    return {_mm512_maskz_permutexvar_epi64(kAll, _mm512_setr_epi64(0, 2, 4, 6, 0, 2, 4, 6), four),
            _mm512_maskz_permutexvar_epi64(kAll, _mm512_setr_epi64(1, 3, 5, 7, 1, 3, 5, 7), four)};
  }

 private:
  // The shift, product and minimum take a zero source under a full mask:
  // the unmasked forms start from an undefined vector, which GCC 12 takes
  // for an uninitialized one.
  static constexpr __mmask8 kAll = 0xff;
  static __mmask8 FirstLanes(std::size_t count) {
    assert(count >= 1);
    return count >= kCount ? kAll : static_cast<__mmask8>((1u << count) - 1);
  }
  static Vector ShiftDown32(Vector x) { return _mm512_maskz_srli_epi64(kAll, x, 32); }
  static Vector Multiply32(Vector x, Vector y) { return _mm512_maskz_mul_epu32(kAll, x, y); }
};

KESTRANE_VECTOR_PATH_END

// Whether the processor has what VectorLanes needs. It may run from a static
// initializer, before the compiler's own detection of the processor has run:
// hence the explicit one.
inline bool VectorLanesSupported() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
}
#endif

}  // namespace limbs
