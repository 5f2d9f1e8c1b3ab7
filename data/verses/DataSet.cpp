#include "data/verses/DataSet.h"

#include "data/verses/VersePieces.h"

namespace DataSet {

rtl::Table<rtl::UnicodeString, VerseCount> VersePart1;
rtl::Table<rtl::UnicodeString, VerseCount> VersePart2;
rtl::Table<rtl::UnicodeString, VerseCount> VersePart3;

namespace {

rtl::UnicodeString Piece(std::int32_t n, int k) {
  const VersePiece& piece = VersePieces[n - 1][k];
  const char* first = VerseText + piece.offset;
  return rtl::UnicodeString(first, first + piece.length);
}

// Empties the filled elements, also after a fill that ran out of memory part
// way: the elements not yet filled are empty and skipped.
void Release(rtl::Table<rtl::UnicodeString, VerseCount>& table) {
  for (std::int32_t n = 1; n <= VerseCount; ++n) {
    if (!table[n].empty()) rtl::UnicodeString().swap(table[n]);
  }
}

}  // namespace

void Initialization() {
  for (std::int32_t n = 1; n <= VerseCount; ++n) {
    VersePart1[n] = Piece(n, 0);
    VersePart2[n] = Piece(n, 1);
    VersePart3[n] = Piece(n, 2);
  }
}

void Finalization() {
  Release(VersePart1);
  Release(VersePart2);
  Release(VersePart3);
}

}  // namespace DataSet
