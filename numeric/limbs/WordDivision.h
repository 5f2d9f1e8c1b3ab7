#pragma once
// Long division of 32-bit word arrays (least significant word first), in time
// proportional to the quotient's length times the divisor's.
#include <cstdint>

namespace limbs {

// q[0..n) := u[0..n) div d and gives u mod d; d is not 0; q may be u.
std::uint32_t DivideByWord(std::uint32_t* q, const std::uint32_t* u, std::int32_t n, std::uint32_t d);

// Knuth's algorithm D. u holds n + 1 words and v holds m words (2 <= m <= n),
// both shifted left alike so that the top bit of v[m-1] is set, and u[n] takes
// the bits shifted out of the dividend. Afterwards q[0..n-m] holds the quotient
// and u[0..m) the remainder, still shifted.
void DivideLong(std::uint32_t* q, std::uint32_t* u, std::int32_t n, const std::uint32_t* v, std::int32_t m);

}  // namespace limbs
