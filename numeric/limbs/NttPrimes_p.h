// Not the limbs' interface: internal to numeric/limbs/, it may change without notice.
#pragma once
// The transforms' three primes, their generators, and the constants of
// Garner's join of the residues modulo them.
#include "numeric/limbs/LimbNtt.h"

namespace limbs {

static_assert(kNttPrimes == 3);
constexpr Limb P1 = 4611685941117976577ULL;
constexpr Limb P2 = 4611685692009873409ULL;
constexpr Limb P3 = 4611685606110527489ULL;

// Each prime is c * 2^32 + 1, so that P - 1 holds the longest transform's
// length and roots of unity of that order exist.
static_assert((P1 - 1) % NttPoints(kNttLongestProduct) == 0 && (P2 - 1) % NttPoints(kNttLongestProduct) == 0 &&
              (P3 - 1) % NttPoints(kNttLongestProduct) == 0);
// P3 < P2 < P1 < 2 * P3: one subtraction brings a residue by P1 below P2 or
// below P3.
static_assert(P3 < P2 && P2 < P1 && P1 - P3 < P3);
// Below 2^62, so that 4P fits a limb; above 2^64 / 6, so that two
// reductions by 2P bring any limb below 2P.
static_assert(P1 < (Limb{1} << 62) && P3 > ~Limb{0} / 6);

constexpr Limb MultiplyMod(Limb x, Limb y, Limb m) { return static_cast<Limb>(static_cast<DoubleLimb>(x) * y % m); }
constexpr Limb PowerMod(Limb base, Limb exponent, Limb m) {
  Limb result = 1;
  for (; exponent != 0; exponent >>= 1) {
    if (exponent & 1) result = MultiplyMod(result, base, m);
    base = MultiplyMod(base, base, m);
  }
  return result;
}

// The smallest primitive roots of P1, P2 and P3. The transforms need only
// that each is no square modulo its prime (g^((P-1)/2) = -1), so that
// g^((P-1)/n) has order exactly n for every power of two n dividing P - 1.
constexpr Limb kGenerator1 = 3;
constexpr Limb kGenerator2 = 19;
constexpr Limb kGenerator3 = 3;
static_assert(PowerMod(kGenerator1, (P1 - 1) / 2, P1) == P1 - 1 && PowerMod(kGenerator2, (P2 - 1) / 2, P2) == P2 - 1 &&
              PowerMod(kGenerator3, (P3 - 1) / 2, P3) == P3 - 1);

// A constant c < P with its quotient, for products by it as by a root.
constexpr NttRoot ConstantOf(Limb c, Limb p) { return {c, static_cast<Limb>((static_cast<DoubleLimb>(c) << 64) / p)}; }

// The constants of Garner's join: 1/P1 mod P2, 1/(P1 P2) mod P3, and 1/P2
// mod P3, taken as P1 / (P1 P2) from the inverse before it.
constexpr Limb kInverseP1P2ModP3 = PowerMod(MultiplyMod(P1 % P3, P2 % P3, P3), P3 - 2, P3);
constexpr NttRoot kJoinP2 = ConstantOf(PowerMod(P1 % P2, P2 - 2, P2), P2);
constexpr NttRoot kJoinP3 = ConstantOf(kInverseP1P2ModP3, P3);
constexpr NttRoot kJoinP3FromP2 = ConstantOf(MultiplyMod(P1 % P3, kInverseP1P2ModP3, P3), P3);

}  // namespace limbs
