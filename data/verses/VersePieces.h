#pragma once
// The verse records as the build compiles them in (VersePieces.cpp, written
// by make_verse_pieces from verses.txt): the records' characters one after
// another in VerseText, and for each record where its three pieces lie there.
// A piece that the record does not reach has length 0.
#include <cstdint>

#include "data/verses/DataSet.h"

namespace DataSet {

inline constexpr std::int32_t PieceLength = 250;
inline constexpr std::int32_t PiecesPerRecord = 3;

struct VersePiece {
  std::uint32_t offset;
  std::uint16_t length;
};

extern const char VerseText[];
extern const VersePiece VersePieces[VerseCount][PiecesPerRecord];

}  // namespace DataSet
