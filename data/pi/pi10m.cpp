#include "data/pi/pi10m.h"

#include <cstddef>

// The committed digit file, compiled in: one block a line, each line ended
// by a line feed.
extern const char PiDigitsText[];
extern const std::size_t PiDigitsTextSize;

namespace pi10m {

rtl::Table<rtl::UnicodeString, PiBlockCount> PiDigitBlocks;

namespace {

constexpr std::size_t kLineLength = PiBlockLength + 1;
constexpr std::int32_t kLastBlockLength = PiDigitCount - (PiBlockCount - 1) * PiBlockLength;
static_assert(kLastBlockLength == 146);

}  // namespace

void Initialization() {
  for (std::int32_t i = 1; i <= PiBlockCount; ++i) {
    const char* block = PiDigitsText + (i - 1) * kLineLength;
    const std::int32_t length = i < PiBlockCount ? PiBlockLength : kLastBlockLength;
    PiDigitBlocks[i] = rtl::UnicodeString(block, block + length);
  }
}

// Also after a fill that ran out of memory part way: the blocks not yet
// filled are empty and skipped.
void Finalization() {
  for (std::int32_t i = 1; i <= PiBlockCount; ++i) {
    if (!PiDigitBlocks[i].empty()) rtl::UnicodeString().swap(PiDigitBlocks[i]);
  }
}

}  // namespace pi10m
