// The built-in tables when the heap runs out while they fill: the elements
// filled so far are released by the unit's finalisation, in the order the
// unit table finalises, and nothing else is touched.
#include <gtest/gtest.h>

#include <new>

#include "data/pi/pi10m.h"
#include "data/verses/DataSet.h"
#include "rtl/UnitTable.h"
#include "tests/support/FailingHeap.h"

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
  const long before = failing_heap::LiveBlocks();
  failing_heap::FailRequest(1001);  // each block is one allocation
  EXPECT_THROW(pi10m::Initialization(), std::bad_alloc);
  EXPECT_TRUE(FilledExactlyUpTo(pi10m::PiDigitBlocks, 1000));
  EXPECT_EQ(failing_heap::LiveBlocks() - before, 1000);

  pi10m::Finalization();
  EXPECT_EQ(FilledElements(pi10m::PiDigitBlocks), 0);
  EXPECT_EQ(failing_heap::LiveBlocks(), before);
}

// Start-up with both tables, the verse table failing part way: its own
// finalisation sees records 1..m filled and nothing beyond, then the unit
// table finalises the pi table, and every block the two took is returned.
void FailingVerseFill() {
  failing_heap::FailRequest(5000);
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
  const rtl::UnitEntry unitList[] = {
      {pi10m::Initialization, pi10m::Finalization},
      {FailingVerseFill, CheckedVerseRelease},
  };
  rtl::UnitTable units(unitList);
  const long before = failing_heap::LiveBlocks();
  EXPECT_THROW(units.InitializeUnits(), std::bad_alloc);
  EXPECT_EQ(failing_heap::LiveBlocks(), before);
  EXPECT_EQ(FilledElements(DataSet::VersePart1), 0);
  EXPECT_EQ(FilledElements(DataSet::VersePart2), 0);
  EXPECT_EQ(FilledElements(DataSet::VersePart3), 0);
  EXPECT_EQ(FilledElements(pi10m::PiDigitBlocks), 0);
}

}  // namespace
