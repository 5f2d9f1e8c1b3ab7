#pragma once
// Multiplication of limb arrays: schoolbook for short operands, Karatsuba in
// the middle range, a number-theoretic transform (LimbNtt.h) for long ones.
#include <cstddef>

#include "numeric/limbs/LimbVector.h"

namespace limbs {

// r[0..an+bn) := a[0..an) * b[0..bn). Both lengths are at least 1; r overlaps
// neither operand; a and b may be the same array.
void MultiplyLimbs(Limb* r, const Limb* a, std::size_t an, const Limb* b, std::size_t bn);

}  // namespace limbs
