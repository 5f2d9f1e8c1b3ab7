/*
 * Checks the filled pi digit table: every block holds only digits, the last block is shorter, and
 * the joined text matches fixed anchors and per-digit tallies. The PiTable fixture fills the table
 * once for its whole suite and releases it at the end. The lifecycle test then fills and releases
 * the table itself. It relies on that release to find the table empty at its start.
 */
#include "data/pi/pi10m.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using pi10m::PiDigitBlocks;

class PiTable : public ::testing::Test {
 protected:
  // Fills once for the suite rather than per test, since every test only reads the table.
  static void SetUpTestSuite() { pi10m::Initialization(); }
  static void TearDownTestSuite() { pi10m::Finalization(); }

  static std::u16string Joined() {
    std::u16string all;
    // Blocks are numbered from 1 up to PiBlockCount, the table's bounds, so index 0 is never read
    // here.
    for (int i = 1; i <= pi10m::PiBlockCount; ++i) all += PiDigitBlocks[i];
    return all;
  }
};

TEST_F(PiTable, BlocksHaveTheirLengthsAndOnlyDigits) {
  std::size_t total = 0;
  for (int i = 1; i <= pi10m::PiBlockCount; ++i) {
    const auto& block = PiDigitBlocks[i];
    // 3921 blocks of 255 plus a last one of 146 give 3921 × 255 + 146 = 1000001, the total checked
    // below.
    ASSERT_EQ(block.size(), i < pi10m::PiBlockCount ? 255u : 146u) << i;
    for (char16_t c : block) ASSERT_TRUE(c >= u'0' && c <= u'9') << i;
    total += block.size();
  }
  EXPECT_EQ(total, 1000001u);
  // Indexes 0 and 3923 lie just outside 1..3922, and the table raises ERangeError rather than
  // reading past its ends.
  EXPECT_THROW(PiDigitBlocks[0], rtl::ERangeError);
  EXPECT_THROW(PiDigitBlocks[3923], rtl::ERangeError);
}

TEST_F(PiTable, Anchors) {
  struct Anchor {
    int block;
    const char16_t* first10;
    const char16_t* last10;
  };
  const Anchor anchors[] = {
      {1, u"3141592653", u"0190914564"},
      {2, u"8566923460", u"2983367336"},
      {3, u"2440656643", u"0721134999"},
      {3921, u"0624299412", u"1408399779"},
      {3922, u"1937654232", u"5779458151"},
  };
  for (const auto& a : anchors) {
    const auto& block = PiDigitBlocks[a.block];
    EXPECT_EQ(block.substr(0, 10), a.first10) << a.block;
    EXPECT_EQ(block.substr(block.size() - 10), a.last10) << a.block;
  }
  const std::u16string all = Joined();
  EXPECT_EQ(all.substr(0, 64), u"3141592653589793238462643383279502884197169399375105820974944592");
  EXPECT_EQ(all.substr(all.size() - 50), u"56787961303311646283996346460422090106105779458151");
}

TEST_F(PiTable, DigitCounts) {
  std::array<int, 10> counts{};
  // Each digit is tallied at its offset from '0', so the array's index 0 counts zeros.
  for (char16_t c : Joined()) ++counts[c - u'0'];
  const std::array<int, 10> expected = {99959, 99758, 100026, 100230, 100230, 100359, 99548, 99800, 99985, 100106};
  EXPECT_EQ(counts, expected);
}

TEST(PiTableLifecycle, EmptyBeforeFillAndAfterRelease) {
  // Empty here only because the PiTable suite's teardown released what its setup filled.
  EXPECT_TRUE(PiDigitBlocks[1].empty());
  pi10m::Initialization();
  EXPECT_EQ(PiDigitBlocks[3922].size(), 146u);
  pi10m::Finalization();
  for (int i = 1; i <= pi10m::PiBlockCount; ++i) ASSERT_TRUE(PiDigitBlocks[i].empty()) << i;
}

}  // namespace
