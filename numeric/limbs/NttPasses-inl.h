// The transforms' butterflies and passes modulo one prime, each written once
// over the arithmetic F = Modular<P> in the target's lane type, and the
// factors, products and squares of the three primes put together from them.
//
// Forward is decimation in frequency: natural order in, bit-reversed order
// out, values below 2P in and out. Its stage of half-size h pairs x[j] with
// x[j + h] under the root w_2h^j, roots[h + j]; stages run two at a time,
// which halves the passes over memory, and the last two run block by block
// (four points), each block with the pointwise product that follows.
// Backward is decimation in time, the stages of Forward undone in reverse,
// unscaled, with the inverse roots: values below 2P in and below 4P out.
// Past its first two stages each butterfly brings its first input below 2P
// and leaves its outputs below 4P (Harvey), one reduction where both outputs
// would take one.
//
// A pass takes runs of points whose length is a multiple of Lanes::kCount,
// or, with eight lanes, runs of four in transforms of a multiple of 32
// points; every pass of a transform of kSmallestTransform points or more has
// them.
//
// LimbNtt.cpp includes this file once for each target, inside that target's
// namespace; it includes nothing itself and expects there
//   Lanes                  the target's lane type (NttLanes_p.h)
//   Vector, Root, Modular  (NttModular-inl.h, included before it)
//   P1, P2, P3, kJoinP2, kJoinP3, kJoinP3FromP2  (NttPrimes_p.h)
//   Limb, NttRoot, NttRoots  (LimbNtt.h)
//   assert (<cassert>), std::countr_zero (<bit>), std::size_t (<cstddef>)

// kCount blocks of four points.
constexpr std::size_t kSmallestTransform = 4 * Lanes::kCount;

// ---- Butterflies, on the points v[0..4) in each lane ----

// The radix-4 butterfly of a forward pass: the points j, j + q, j + 2q,
// j + 3q of a run, with the roots w_2h^j (w2), w_2h^(j+q) (w3) and w_h^j (w).
template <class F>
inline void ForwardButterflies(Vector v[4], const Root& w2, const Root& w3, const Root& w) {
  const auto a0 = F::Reduce2(Lanes::Add(v[0], v[2]));
  const auto a2 = F::MultiplyByRoot(F::Difference(v[0], v[2]), w2);
  const auto a1 = F::Reduce2(Lanes::Add(v[1], v[3]));
  const auto a3 = F::MultiplyByRoot(F::Difference(v[1], v[3]), w3);
  v[0] = F::Reduce2(Lanes::Add(a0, a1));
  v[1] = F::MultiplyByRoot(F::Difference(a0, a1), w);
  v[2] = F::Reduce2(Lanes::Add(a2, a3));
  v[3] = F::MultiplyByRoot(F::Difference(a2, a3), w);
}

// The radix-4 butterfly of a backward pass: the points j, j + h, j + 2h,
// j + 3h, with the roots w_2h^j (w1), w_4h^j (w2) and w_4h^(j+h) (w3).
template <class F>
inline void BackwardButterflies(Vector v[4], const Root& w1, const Root& w2, const Root& w3) {
  const auto x0 = F::Reduce2(v[0]);
  const auto t1 = F::MultiplyByRoot(v[1], w1);
  const auto x2 = F::Reduce2(v[2]);
  const auto t3 = F::MultiplyByRoot(v[3], w1);
  const auto a0 = F::Reduce2(Lanes::Add(x0, t1));
  const auto a1 = F::Reduce2(F::Difference(x0, t1));
  const auto u2 = F::MultiplyByRoot(Lanes::Add(x2, t3), w2);
  const auto u3 = F::MultiplyByRoot(F::Difference(x2, t3), w3);
  v[0] = Lanes::Add(a0, u2);
  v[2] = F::Difference(a0, u2);
  v[1] = Lanes::Add(a1, u3);
  v[3] = F::Difference(a1, u3);
}

// The last two stages of Forward on a block of four points: of their roots
// only w_4 is not 1.
template <class F>
inline void ForwardLastStages(Vector v[4], const Root& w4) {
  const auto a0 = F::Reduce2(Lanes::Add(v[0], v[2]));
  const auto a2 = F::Reduce2(F::Difference(v[0], v[2]));
  const auto a1 = F::Reduce2(Lanes::Add(v[1], v[3]));
  const auto a3 = F::MultiplyByRoot(F::Difference(v[1], v[3]), w4);
  v[0] = F::Reduce2(Lanes::Add(a0, a1));
  v[1] = F::Reduce2(F::Difference(a0, a1));
  v[2] = F::Reduce2(Lanes::Add(a2, a3));
  v[3] = F::Reduce2(F::Difference(a2, a3));
}

// The first two stages of Backward on a block of four points, values below
// 2P in and 4P out: of their roots only the inverse w_4 is not 1.
template <class F>
inline void BackwardFirstStages(Vector v[4], const Root& w4) {
  const auto a0 = F::Reduce2(Lanes::Add(v[0], v[1]));
  const auto a1 = F::Reduce2(F::Difference(v[0], v[1]));
  const auto a2 = F::Reduce2(Lanes::Add(v[2], v[3]));
  const auto u3 = F::MultiplyByRoot(F::Difference(v[2], v[3]), w4);
  v[0] = Lanes::Add(a0, a2);
  v[2] = F::Difference(a0, a2);
  v[1] = Lanes::Add(a1, u3);
  v[3] = F::Difference(a1, u3);
}

// ---- Passes ----

// The operand at a[i..i + kCount), below 2P, zero from a[an] on. A limb can
// exceed 4P: one Reduce2 brings it below 2^64 - 2P, the second below 2P, as
// P > 2^64 / 6.
template <class F>
inline Vector Input(const Limb* a, std::size_t an, std::size_t i) {
  return i < an ? F::Reduce2(F::Reduce2(Lanes::LoadFirst(a + i, an - i))) : Lanes::Splat(0);
}

// x[0..n) := a[0..an) zero-padded, below 2P.
template <class F>
void ReadInput(Limb* x, std::size_t n, const Limb* a, std::size_t an) {
  assert(n % Lanes::kCount == 0);
  for (std::size_t i = 0; i < n; i += Lanes::kCount) Lanes::Store(x + i, Input<F>(a, an, i));
}

// The first stage, of half-size h, from a[0..an) alone, an <= h: with the
// upper half zero its sums and differences are its inputs.
template <class F>
void FirstStage(Limb* x, std::size_t h, const Limb* a, std::size_t an, const NttRoot* roots) {
  assert(an <= h && h % Lanes::kCount == 0);
  for (std::size_t j = 0; j < h; j += Lanes::kCount) {
    const auto u = Input<F>(a, an, j);
    Lanes::Store(x + j, u);
    Lanes::Store(x + j + h, F::MultiplyByRoot(u, Lanes::LoadRoots(roots + h + j)));
  }
}

// The first pass of two stages, from half-size h, from a[0..an) alone,
// an <= h.
template <class F>
void FirstPass(Limb* x, std::size_t h, const Limb* a, std::size_t an, const NttRoot* roots) {
  const std::size_t q = h / 2;
  assert(an <= h && q % Lanes::kCount == 0);
  for (std::size_t j = 0; j < q; j += Lanes::kCount) {
    const auto a0 = Input<F>(a, an, j);
    const auto a1 = Input<F>(a, an, j + q);
    const auto a2 = F::MultiplyByRoot(a0, Lanes::LoadRoots(roots + h + j));
    const auto a3 = F::MultiplyByRoot(a1, Lanes::LoadRoots(roots + h + j + q));
    const auto w = Lanes::LoadRoots(roots + q + j);
    Lanes::Store(x + j, F::Reduce2(Lanes::Add(a0, a1)));
    Lanes::Store(x + j + q, F::MultiplyByRoot(F::Difference(a0, a1), w));
    Lanes::Store(x + j + 2 * q, F::Reduce2(Lanes::Add(a2, a3)));
    Lanes::Store(x + j + 3 * q, F::MultiplyByRoot(F::Difference(a2, a3), w));
  }
}

// The forward stage of half-size h on x[0..2h).
template <class F>
void ForwardStage(Limb* x, std::size_t h, const NttRoot* roots) {
  assert(h % Lanes::kCount == 0);
  for (std::size_t j = 0; j < h; j += Lanes::kCount) {
    const auto u = Lanes::Load(x + j);
    const auto v = Lanes::Load(x + j + h);
    Lanes::Store(x + j, F::Reduce2(Lanes::Add(u, v)));
    Lanes::Store(x + j + h, F::MultiplyByRoot(F::Difference(u, v), Lanes::LoadRoots(roots + h + j)));
  }
}

// A pass of radix-4 butterflies on x[0..n) whose runs of run points hold
// half the lanes of Halves, a lane type with halves (a parameter, so that
// the other lane types never compile it): a block of four runs takes the
// roots at roots1..3, every block the same ones, and two blocks run at a
// time, one in each half. n is a multiple of 4 * kCount.
template <class F, bool kForward, class Halves>
void ShortRunsPass(Limb* x, std::size_t n, [[maybe_unused]] std::size_t run, const NttRoot* roots1,
                   const NttRoot* roots2, const NttRoot* roots3) {
  constexpr std::size_t kRun = Halves::kCount / 2;
  constexpr std::size_t block = 4 * kRun;
  assert(2 * run == Halves::kCount && n % (4 * Halves::kCount) == 0);
  const auto w1 = Halves::HalfRoots(roots1);
  const auto w2 = Halves::HalfRoots(roots2);
  const auto w3 = Halves::HalfRoots(roots3);
  for (std::size_t s = 0; s < n; s += 2 * block) {
    Limb* low = x + s;
    Limb* high = low + block;
    Vector v[4];
    for (std::size_t k = 0; k < 4; ++k) v[k] = Halves::LoadHalves(low + k * kRun, high + k * kRun);
    if constexpr (kForward) {
      ForwardButterflies<F>(v, w1, w2, w3);
    } else {
      BackwardButterflies<F>(v, w1, w2, w3);
    }
    for (std::size_t k = 0; k < 4; ++k) Halves::StoreHalves(low + k * kRun, high + k * kRun, v[k]);
  }
}

// The forward pass of the stages of half-size h and h / 2 on x[0..n).
template <class F>
void ForwardPass(Limb* x, std::size_t n, std::size_t h, const NttRoot* roots) {
  const std::size_t q = h / 2;
  if constexpr (Lanes::kCount > 1) {
    if (2 * q == Lanes::kCount) return ShortRunsPass<F, true, Lanes>(x, n, q, roots + h, roots + h + q, roots + q);
  }
  assert(q % Lanes::kCount == 0);
  for (std::size_t s = 0; s < n; s += 2 * h) {
    Limb* y = x + s;
    for (std::size_t j = 0; j < q; j += Lanes::kCount) {
      Vector v[4] = {Lanes::Load(y + j), Lanes::Load(y + j + q), Lanes::Load(y + j + 2 * q),
                     Lanes::Load(y + j + 3 * q)};
      ForwardButterflies<F>(v, Lanes::LoadRoots(roots + h + j), Lanes::LoadRoots(roots + h + j + q),
                            Lanes::LoadRoots(roots + q + j));
      for (std::size_t k = 0; k < 4; ++k) Lanes::Store(y + j + k * q, v[k]);
    }
  }
}

// The passes of Forward from half-size h, twice a power of 4, down to
// half-size 4.
template <class F>
void ForwardPasses(Limb* x, std::size_t n, std::size_t h, const NttRoot* roots) {
  assert(std::has_single_bit(h) && std::countr_zero(h) % 2 == 1);
  for (; h >= 4; h /= 4) ForwardPass<F>(x, n, h, roots);
}

// The backward pass of the stages of half-size h and 2h on x[0..n).
template <class F>
void BackwardPass(Limb* x, std::size_t n, std::size_t h, const NttRoot* roots) {
  if constexpr (Lanes::kCount > 1) {
    if (2 * h == Lanes::kCount) {
      return ShortRunsPass<F, false, Lanes>(x, n, h, roots + h, roots + 2 * h, roots + 3 * h);
    }
  }
  assert(h % Lanes::kCount == 0);
  for (std::size_t s = 0; s < n; s += 4 * h) {
    Limb* y = x + s;
    for (std::size_t j = 0; j < h; j += Lanes::kCount) {
      Vector v[4] = {Lanes::Load(y + j), Lanes::Load(y + j + h), Lanes::Load(y + j + 2 * h),
                     Lanes::Load(y + j + 3 * h)};
      BackwardButterflies<F>(v, Lanes::LoadRoots(roots + h + j), Lanes::LoadRoots(roots + 2 * h + j),
                             Lanes::LoadRoots(roots + 3 * h + j));
      for (std::size_t k = 0; k < 4; ++k) Lanes::Store(y + j + k * h, v[k]);
    }
  }
}

// The last backward stage, of half-size h, on x[0..2h).
template <class F>
void BackwardLastStage(Limb* x, std::size_t h, const NttRoot* roots) {
  assert(h % Lanes::kCount == 0);
  for (std::size_t j = 0; j < h; j += Lanes::kCount) {
    const auto u = F::Reduce2(Lanes::Load(x + j));
    const auto v = F::MultiplyByRoot(Lanes::Load(x + j + h), Lanes::LoadRoots(roots + h + j));
    Lanes::Store(x + j, Lanes::Add(u, v));
    Lanes::Store(x + j + h, F::Difference(u, v));
  }
}

// ---- Transforms and convolutions of n points, modulo one prime ----

// x[0..n) := a[0..an) zero-padded, below 2P, through the stages of Forward
// but the last two. When a fills at most the lower half, as the parse's
// operands do, the first stage (or pass of two) reads a itself.
template <class F>
void TransformUpperStages(Limb* x, std::size_t n, const Limb* a, std::size_t an, const NttRoot* roots) {
  assert(std::has_single_bit(n));
  const std::size_t h = n / 2;
  const bool oddStage = std::countr_zero(n) % 2 == 1;
  if (an <= h && oddStage) {
    FirstStage<F>(x, h, a, an, roots);
    ForwardPasses<F>(x, n, h / 2, roots);
  } else if (an <= h && h >= 4) {
    FirstPass<F>(x, h, a, an, roots);
    ForwardPasses<F>(x, n, h / 4, roots);
  } else {
    ReadInput<F>(x, n, a, an);
    if (oddStage) ForwardStage<F>(x, h, roots);
    ForwardPasses<F>(x, n, oddStage ? h / 2 : h, roots);
  }
}

// The stages of Backward past the first two, on x[0..n).
template <class F>
void BackwardUpperStages(Limb* x, std::size_t n, const NttRoot* roots) {
  std::size_t h = 4;
  for (; 4 * h <= n; h *= 4) BackwardPass<F>(x, n, h, roots);
  if (h < n) BackwardLastStage<F>(x, h, roots);
}

// The factor's transform of n points, each value's Montgomery product with
// scale (2^128 / n modulo P) taken: that multiplies it by 2^64 / n, which
// undoes the 2^-64 of a product with it and the factor n of the two
// transforms, so that the product comes out of Backward exact.
template <class F>
void Prepare(Limb* transform, std::size_t n, const Limb* b, std::size_t bn, const NttRoot* roots, Limb scale) {
  assert(n % (4 * Lanes::kCount) == 0);
  TransformUpperStages<F>(transform, n, b, bn, roots);
  const auto w4 = Lanes::SplatRoot(roots[3]);
  const auto s = Lanes::Splat(scale);
  for (std::size_t i = 0; i < n; i += 4 * Lanes::kCount) {
    Vector v[4];
    Lanes::LoadBlocks(transform + i, v);
    ForwardLastStages<F>(v, w4);
    for (auto& y : v) y = F::Multiply(y, s);
    Lanes::StoreBlocks(transform + i, v);
  }
}

// x[0..n) := a * b modulo P, below 4P: the cyclic convolution of a and the
// factor whose transform b is. The pointwise product runs between the last
// stages of one transform and the first of the other, block by block.
template <class F>
void Convolve(Limb* x, std::size_t n, const Limb* a, std::size_t an, const Limb* b, const NttRoot* roots,
              const NttRoot* inverseRoots) {
  assert(n % (4 * Lanes::kCount) == 0);
  TransformUpperStages<F>(x, n, a, an, roots);
  const auto w4 = Lanes::SplatRoot(roots[3]);
  const auto inverseW4 = Lanes::SplatRoot(inverseRoots[3]);
  for (std::size_t i = 0; i < n; i += 4 * Lanes::kCount) {
    Vector v[4], f[4];
    Lanes::LoadBlocks(x + i, v);
    Lanes::LoadBlocks(b + i, f);
    ForwardLastStages<F>(v, w4);
    for (std::size_t k = 0; k < 4; ++k) v[k] = F::MultiplyLazy(v[k], f[k]);
    BackwardFirstStages<F>(v, inverseW4);
    Lanes::StoreBlocks(x + i, v);
  }
  BackwardUpperStages<F>(x, n, inverseRoots);
}

// x[0..n) := b * b modulo P, below 4P, for the factor's transform b. The
// square of the scaled transform holds 2^64 / n once too often, and the
// product with n (a plain number) takes it off.
template <class F>
void ConvolveSquare(Limb* x, std::size_t n, const Limb* b, const NttRoot* inverseRoots) {
  assert(n % (4 * Lanes::kCount) == 0);
  const auto points = Lanes::Splat(n % F::kPrime);
  const auto inverseW4 = Lanes::SplatRoot(inverseRoots[3]);
  for (std::size_t i = 0; i < n; i += 4 * Lanes::kCount) {
    Vector v[4];
    Lanes::LoadBlocks(b + i, v);
    for (auto& y : v) y = F::MultiplyLazy(F::MultiplyLazy(y, y), points);
    BackwardFirstStages<F>(v, inverseW4);
    Lanes::StoreBlocks(x + i, v);
  }
  BackwardUpperStages<F>(x, n, inverseRoots);
}

// ---- The three primes together ----

using Field1 = Modular<P1>;
using Field2 = Modular<P2>;
using Field3 = Modular<P3>;

// The residues x1, x2, x3 of coefficients 0..count modulo P1, P2, P3 (each
// below four times its prime), in x[0..n), x[n..2n) and x[2n..3n), count <= n,
// := their mixed-radix digits r1 < P1, v2 < P2, v3 < P3, each coefficient
// being r1 + P1 v2 + P1 P2 v3 (Garner). As r1 < P1 < 2 P3 < 2 P2, one
// Reduce1 brings r1 below P2 (or P3), so that it comes off r2 + P2 (or
// r3 + P3) without wrapping.
void MixedRadixDigits(Limb* x, std::size_t n, std::size_t count) {
  assert(count <= n);
  Limb* x1 = x;
  Limb* x2 = x + n;
  Limb* x3 = x + 2 * n;
  const auto c2 = Lanes::SplatRoot(kJoinP2);
  const auto c3 = Lanes::SplatRoot(kJoinP3);
  const auto c32 = Lanes::SplatRoot(kJoinP3FromP2);
  for (std::size_t i = 0; i < count; i += Lanes::kCount) {
    const std::size_t lanes = count - i;
    const auto r1 = Field1::Reduce1(Field1::Reduce2(Lanes::LoadFirst(x1 + i, lanes)));
    const auto r2 = Field2::Reduce1(Field2::Reduce2(Lanes::LoadFirst(x2 + i, lanes)));
    const auto r3 = Field3::Reduce1(Field3::Reduce2(Lanes::LoadFirst(x3 + i, lanes)));
    const auto d2 = Lanes::Subtract(Lanes::Add(r2, Lanes::Splat(P2)), Field2::Reduce1(r1));
    const auto v2 = Field2::Reduce1(Field2::MultiplyByRoot(d2, c2));
    const auto d3 = Lanes::Subtract(Lanes::Add(r3, Lanes::Splat(P3)), Field3::Reduce1(r1));
    const auto y1 = Field3::MultiplyByRoot(d3, c3);
    const auto y2 = Field3::MultiplyByRoot(v2, c32);
    Lanes::StoreFirst(x1 + i, r1, lanes);
    Lanes::StoreFirst(x2 + i, v2, lanes);
    Lanes::StoreFirst(x3 + i, Field3::Reduce1(Field3::Reduce2(Field3::Difference(y1, y2))), lanes);
  }
}

// storage[0..3n) := the transforms of the factor b[0..bn) for the three
// primes, scaled by scales[0..3).
void PrepareFactor(Limb* storage, std::size_t n, const Limb* b, std::size_t bn, const NttRoots& roots,
                   const Limb* scales) {
  Prepare<Field1>(storage, n, b, bn, roots.Of(0), scales[0]);
  Prepare<Field2>(storage + n, n, b, bn, roots.Of(1), scales[1]);
  Prepare<Field3>(storage + 2 * n, n, b, bn, roots.Of(2), scales[2]);
}

// x[0..3n) := the residues of the coefficients of a[0..an) times the factor
// whose transforms are given, modulo the three primes, of which the first
// digits are then turned into mixed-radix digits.
void ProductDigits(Limb* x, std::size_t n, const Limb* a, std::size_t an, const Limb* transforms, const NttRoots& roots,
                   std::size_t digits) {
  const std::size_t m = roots.Points();
  Convolve<Field1>(x, n, a, an, transforms, roots.Of(0), roots.Of(0) + m);
  Convolve<Field2>(x + n, n, a, an, transforms + n, roots.Of(1), roots.Of(1) + m);
  Convolve<Field3>(x + 2 * n, n, a, an, transforms + 2 * n, roots.Of(2), roots.Of(2) + m);
  MixedRadixDigits(x, n, digits);
}

// The same for the square of the factor.
void SquareDigits(Limb* x, std::size_t n, const Limb* transforms, const NttRoots& roots, std::size_t digits) {
  const std::size_t m = roots.Points();
  ConvolveSquare<Field1>(x, n, transforms, roots.Of(0) + m);
  ConvolveSquare<Field2>(x + n, n, transforms + n, roots.Of(1) + m);
  ConvolveSquare<Field3>(x + 2 * n, n, transforms + 2 * n, roots.Of(2) + m);
  MixedRadixDigits(x, n, digits);
}
