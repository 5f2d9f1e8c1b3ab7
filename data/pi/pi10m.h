#pragma once
// Unit pi10m: the first PiDigitCount decimal digits of pi, from the leading 3,
// in PiBlockCount blocks of PiBlockLength digits (the last block holds the
// remaining 146). Filled by the unit's initialisation, emptied by its
// finalisation, read-only in between.
#include <cstdint>

#include "rtl/Table.h"
#include "rtl/UnicodeString.h"

namespace pi10m {

inline constexpr std::int32_t PiDigitCount = 1000001;
inline constexpr std::int32_t PiBlockLength = 255;
inline constexpr std::int32_t PiBlockCount = 3922;

extern rtl::Table<rtl::UnicodeString, PiBlockCount> PiDigitBlocks;

void Initialization();
void Finalization();

}  // namespace pi10m
