// The built-in tables when the heap runs out while they fill: the elements
// filled so far are released by the unit's finalisation, in the order the
// unit table finalises, and nothing else is touched. The heap is this
// binary's own operator new, which counts the blocks it hands out and can be
// told to fail the n-th next request as an exhausted heap would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "data/pi/pi10m.h"
#include "data/verses/DataSet.h"
#include "rtl/UnitTable.h"

namespace {

long liveBlocks = 0;   // blocks handed out and not yet returned
long failCountdown = 0;  // the request that fails, counted down; 0: none

}  // namespace

// None of the three is inlined, so that the compiler does not take the
// malloc() and free() inside for a mismatch with the callers' new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (failCountdown > 0 && --failCountdown == 0) throw std::bad_alloc();
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  ++liveBlocks;
  return block;
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  --liveBlocks;
  std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace {

template <typename Table>
std::int32_t FilledElements(const Table& table) {
  std::int32_t filled = 0;
  for (std::int32_t i = Table::Low; i <= Table::High; ++i) filled += table[i].empty() ? 0 : 1;
  return filled;
}

template <typename Table>
bool FilledExactlyUpTo(const Table& table, std::int32_t last) {
  for (std::int32_t i = Table::Low; i <= Table::High; ++i) {
    if (table[i].empty() != (i > last)) return false;
  }
  return true;
}

TEST(FailedFill, ThePiTableKeepsTheBlocksFilledBeforeTheFailureAndTheReleaseFreesThemAll) {
  const long before = liveBlocks;
  failCountdown = 1001;  // each block is one allocation
  EXPECT_THROW(pi10m::Initialization(), std::bad_alloc);
  EXPECT_TRUE(FilledExactlyUpTo(pi10m::PiDigitBlocks, 1000));
  EXPECT_EQ(liveBlocks - before, 1000);

  pi10m::Finalization();
  EXPECT_EQ(FilledElements(pi10m::PiDigitBlocks), 0);
  EXPECT_EQ(liveBlocks, before);
}

// Start-up with both tables, the verse table failing part way: its own
// finalisation sees records 1..m filled and nothing beyond, then the unit
// table finalises the pi table, and every block the two took is returned.
void FailingVerseFill() {
  failCountdown = 5000;
  DataSet::Initialization();
}

void CheckedVerseRelease() {
  const std::int32_t m = FilledElements(DataSet::VersePart1);
  EXPECT_GT(m, 0);
  EXPECT_TRUE(FilledExactlyUpTo(DataSet::VersePart1, m));
  for (std::int32_t n = m + 1; n <= DataSet::VerseCount; ++n) {
    ASSERT_TRUE(DataSet::VersePart2[n].empty() && DataSet::VersePart3[n].empty()) << n;
  }
  EXPECT_EQ(FilledElements(pi10m::PiDigitBlocks), pi10m::PiBlockCount);
  DataSet::Finalization();
}

TEST(FailedFill, AVerseTableThatFailsPartWayIsReleasedAndThenThePiTableBeforeIt) {
  rtl::UnitTable units({
      {pi10m::Initialization, pi10m::Finalization},
      {FailingVerseFill, CheckedVerseRelease},
  });
  const long before = liveBlocks;
  EXPECT_THROW(units.InitializeUnits(), std::bad_alloc);
  EXPECT_EQ(liveBlocks, before);
  EXPECT_EQ(FilledElements(DataSet::VersePart1), 0);
  EXPECT_EQ(FilledElements(DataSet::VersePart2), 0);
  EXPECT_EQ(FilledElements(DataSet::VersePart3), 0);
  EXPECT_EQ(FilledElements(pi10m::PiDigitBlocks), 0);
}

}  // namespace
