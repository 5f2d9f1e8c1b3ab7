// Arithmetic modulo a prime P = c * 2^32 + 1 < 2^62, lane by lane in the
// target's lane type. The transforms keep their values below 2P or 4P
// without a final correction ("lazy") and multiply by roots with their
// quotients (Shoup); the pointwise products are Montgomery products, which
// divide by 2^64, and the factor's scale makes up for that.
//
// LimbNtt.cpp includes this file once for each target, inside that target's
// namespace; it includes nothing itself and expects there
//   Lanes              the target's lane type (NttLanes_p.h)
//   Limb, DoubleLimb   (LimbVector.h)

using Vector = Lanes::Vector;
using Root = Lanes::Root;

template <Limb P>
struct Modular {
  static constexpr Limb kPrime = P;

  // As P = c * 2^32 + 1, P * P = 1 + c * 2^33 modulo 2^64: P is its own
  // inverse to 33 bits, and one Newton step doubles that.
  static constexpr Limb kInverse = P * (2 - P * P);  // P * kInverse = 1 mod 2^64
  static_assert(P * kInverse == 1);
  static constexpr Limb kOne = static_cast<Limb>((static_cast<DoubleLimb>(1) << 64) % P);  // 2^64 mod P
  static constexpr Limb kR2 = static_cast<Limb>(static_cast<DoubleLimb>(kOne) * kOne % P);

  // [0, 4P) to [0, 2P), and [0, 2P) to [0, P), without a branch.
  static Vector Reduce2(Vector x) { return Lanes::Minimum(x, Lanes::Subtract(x, Lanes::Splat(2 * P))); }
  static Vector Reduce1(Vector x) { return Lanes::Minimum(x, Lanes::Subtract(x, Lanes::Splat(P))); }
  // x - y + 2P: for x and y below 2P, a value congruent to x - y below 4P.
  static Vector Difference(Vector x, Vector y) { return Lanes::Add(Lanes::Subtract(x, y), Lanes::Splat(2 * P)); }
  // A value congruent to x * w in [0, 2P), for any x.
  static Vector MultiplyByRoot(Vector x, const Root& w) {
    const Vector q = Lanes::MultiplyHigh(x, w.quotient);
    return Lanes::Subtract(Lanes::MultiplyLow(x, w.value), Lanes::MultiplyLow(q, Lanes::Splat(P)));
  }
  // A value congruent to x * y / 2^64 in (0, 2P), for x * y below 2^64 * P
  // (so for x and y below 2P, or x below 2^64 and y below P).
  static Vector MultiplyLazy(Vector x, Vector y) {
    const Vector q = Lanes::MultiplyLow(Lanes::MultiplyLow(x, y), Lanes::Splat(kInverse));
    return Lanes::Add(Lanes::Subtract(Lanes::MultiplyHigh(x, y), Lanes::MultiplyHigh(q, Lanes::Splat(P))),
                      Lanes::Splat(P));
  }
  static Vector Multiply(Vector x, Vector y) { return Reduce1(MultiplyLazy(x, y)); }
};
