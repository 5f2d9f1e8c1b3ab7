// Arithmetic modulo a prime P = c * 2^32 + 1 < 2^62, lane by lane in a lane
// type L (NttLanes_p.h). The transforms keep their values below 2P or 4P
// without a final correction ("lazy") and multiply by roots with their
// quotients (Shoup); the pointwise products are Montgomery products, which
// divide by 2^64, and the factor's scale makes up for that.
//
// LimbNtt.cpp includes this file once for each target, inside that target's
// namespace, after NttLanes_p.h; it includes nothing itself.

template <class L, Limb P>
struct Modular {
  using Lanes = L;
  using Vector = typename L::Vector;
  using Root = typename L::Root;
  static constexpr Limb kPrime = P;

  static constexpr Limb InverseModWord() {
    Limb inverse = P;  // correct to 3 bits, and each step doubles that
    for (int i = 0; i < 5; ++i) inverse *= 2 - P * inverse;
    return inverse;
  }
  static constexpr Limb kInverse = InverseModWord();  // P * kInverse = 1 mod 2^64
  static constexpr Limb kOne = static_cast<Limb>((static_cast<DoubleLimb>(1) << 64) % P);  // 2^64 mod P
  static constexpr Limb kR2 = static_cast<Limb>(static_cast<DoubleLimb>(kOne) * kOne % P);

  // [0, 4P) to [0, 2P), and [0, 2P) to [0, P), without a branch.
  static Vector Reduce2(Vector x) { return L::Minimum(x, L::Subtract(x, L::Splat(2 * P))); }
  static Vector Reduce1(Vector x) { return L::Minimum(x, L::Subtract(x, L::Splat(P))); }
  // x - y + 2P: for x and y below 2P, a value congruent to x - y below 4P.
  static Vector Difference(Vector x, Vector y) { return L::Add(L::Subtract(x, y), L::Splat(2 * P)); }
  // A value congruent to x * w in [0, 2P), for any x.
  static Vector MultiplyByRoot(Vector x, const Root& w) {
    const Vector q = L::MultiplyHigh(x, w.quotient);
    return L::Subtract(L::MultiplyLow(x, w.value), L::MultiplyLow(q, L::Splat(P)));
  }
  // A value congruent to x * y / 2^64 in (0, 2P), for x * y below 2^64 * P
  // (so for x and y below 2P, or x below 2^64 and y below P).
  static Vector MultiplyLazy(Vector x, Vector y) {
    const Vector q = L::MultiplyLow(L::MultiplyLow(x, y), L::Splat(kInverse));
    return L::Add(L::Subtract(L::MultiplyHigh(x, y), L::MultiplyHigh(q, L::Splat(P))), L::Splat(P));
  }
  static Vector Multiply(Vector x, Vector y) { return Reduce1(MultiplyLazy(x, y)); }
};
