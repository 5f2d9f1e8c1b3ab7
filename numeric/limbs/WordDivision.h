#pragma once
// Long division of 32-bit word arrays (least significant word first), in time
// proportional to the quotient's length times the divisor's.
#include <cstdint>

namespace limbs {

// q[0..n) := u[0..n) div d and gives u mod d; d is not 0; q is u or
// overlaps it not.
std::uint32_t DivideByWord(std::uint32_t* q, const std::uint32_t* u, std::int32_t n, std::uint32_t d);

// Knuth's algorithm D. u holds n + 1 words and v holds m words (2 <= m <= n),
// both shifted left alike so that the top bit of v[m-1] is set, and u[n] takes
// the bits shifted out of the dividend. Afterwards q[0..n-m] holds the quotient
// and u[0..m) the remainder, still shifted. q, u and v do not overlap.
void DivideLong(std::uint32_t* q, std::uint32_t* u, std::int32_t n, const std::uint32_t* v, std::int32_t m);

// The shifts that bring a divisor's top bit up and a remainder back down,
// by 1 <= shift <= 31 bits (a shift by 32 would be undefined); r is u or
// overlaps it not.
// r[0..n) := u[0..n) << shift, keeping n words; gives the bits shifted out
// at the top, in the low bits of the word.
std::uint32_t ShiftLeft(std::uint32_t* r, const std::uint32_t* u, std::int32_t n, int shift);
// r[0..n) := u[0..n) >> shift, zeros coming in at the top; gives the bits
// shifted out at the bottom, in the high bits of the word.
std::uint32_t ShiftRight(std::uint32_t* r, const std::uint32_t* u, std::int32_t n, int shift);

}  // namespace limbs
