#pragma once
// Unit DataSet: the verse table. Record n (1..VerseCount) is the verse's
// VerseRecord, "<n>";"<reference>";"<text>", cut into pieces of 250
// characters: VersePart1[n] holds characters 1 to 250, VersePart2[n] 251 to
// 500 and VersePart3[n] the rest, a piece that the record does not reach
// being empty, so that the three joined in this order are the record. Filled
// by the unit's initialisation, emptied by its finalisation, read-only in
// between.
#include <cstdint>

#include "rtl/Table.h"
#include "rtl/UnicodeString.h"

namespace DataSet {

inline constexpr std::int32_t VerseCount = 31102;

extern rtl::Table<rtl::UnicodeString, VerseCount> VersePart1;
extern rtl::Table<rtl::UnicodeString, VerseCount> VersePart2;
extern rtl::Table<rtl::UnicodeString, VerseCount> VersePart3;

void Initialization();
void Finalization();

}  // namespace DataSet
