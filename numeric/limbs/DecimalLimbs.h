#pragma once
// Decimal digits to limbs in time close to that of one long multiplication:
// the digits are cut into 19-digit chunks (base 10^19), and a run of chunks
// is read as high * 10^(19 * 2^k) + low, the low half holding 2^k chunks.
#include <cstddef>

#include "numeric/limbs/LimbVector.h"

namespace limbs {

// The length of the run of digits '0'..'9' at the start of text[0..length).
std::size_t LeadingDigits(const char16_t* text, std::size_t length);

// The value of digits[0..count), each '0'..'9', most significant first; the
// result has no zero limb at the top (zero is empty).
LimbVector DecimalToLimbs(const char16_t* digits, std::size_t count);

}  // namespace limbs
