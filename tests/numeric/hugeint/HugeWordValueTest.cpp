// HugeWord values: copies, assignments, tests, comparisons and bits.
#include <gtest/gtest.h>

#include "numeric/cHugeIntIOS.h"
#include "tests/numeric/hugeint/HugeWordTesting.h"

namespace {

using namespace cHugeIntIOS;
using hugeint_testing::ExpectRaises;
using hugeint_testing::Word;
using Words = std::vector<std::uint32_t>;

// A zero source, even one that holds a block, gives a copy with no block. Otherwise the copy gets
// a new block sized to Used, not to the source's Alloc.
TEST(HugeWordValue, InitHugeWordCopiesExactlyTheUsedWords) {
  Word zeroWithBlock({9});
  HugeWordAssignZero(zeroWithBlock);
  HugeWord copy;
  HugeWordInitHugeWord(copy, zeroWithBlock);
  EXPECT_EQ(copy.Used, 0);
  EXPECT_EQ(copy.Alloc, 0);
  EXPECT_EQ(copy.Data, nullptr);

  // Growing to 8 and then shrinking to 3 leaves Alloc 8 with Used 3.
  Word three({1, 2, 3});
  HugeWordSetSize(three, 8);
  HugeWordSetSize(three, 3);
  ASSERT_EQ(three.Alloc, 8);
  HugeWordInitHugeWord(copy, three);
  EXPECT_EQ(copy.Used, 3);
  EXPECT_EQ(copy.Alloc, 3);
  EXPECT_NE(copy.Data, three.Data);
  EXPECT_EQ(Words(copy.Data, copy.Data + 3), (Words{1, 2, 3}));
  // copy is a plain HugeWord, not a Word, so it must be finalised by hand.
  HugeWordFinalise(copy);
}

// Assign reuses a target block that is large enough, so Alloc stays 4 and Data stays the same.
TEST(HugeWordValue, AssignReusesTheTarget) {
  Word target({7});
  HugeWordSetSize(target, 4);
  HugeWordSetSize(target, 1);
  const std::uint32_t* block = target.Data;
  Word two({5, 6});
  HugeWordAssign(target, two);
  EXPECT_EQ(target.Words(), (Words{5, 6}));
  EXPECT_EQ(target.Alloc, 4);
  EXPECT_EQ(target.Data, block);

  Word five({1, 2, 3, 4, 5});
  Word zero;
  // Assigning zero keeps the target's block.
  HugeWordAssign(five, zero);
  EXPECT_EQ(five.Used, 0);
  EXPECT_EQ(five.Alloc, 5);

  Word self({3, 4});
  // Assigning a record to itself keeps its value.
  HugeWordAssign(self, self);
  EXPECT_EQ(self.Words(), (Words{3, 4}));
}

TEST(HugeWordValue, OneWordAssignments) {
  Word a;
  // From empty, assigning one allocates a single word. Assigning zero afterwards keeps that block
  // with Used 0.
  HugeWordAssignOne(a);
  EXPECT_EQ(a.Alloc, 1);
  EXPECT_EQ(a.Words(), (Words{1}));
  HugeWordAssignWord32(a, 0);
  EXPECT_EQ(a.Used, 0);
  EXPECT_EQ(a.Alloc, 1);
  HugeWordAssignWord32(a, 4294967295u);
  EXPECT_EQ(a.Words(), (Words{4294967295u}));
  HugeWordAssignInt32(a, 2147483647);
  EXPECT_EQ(a.Words(), (Words{2147483647u}));
  HugeWordAssignInt32(a, 0);
  EXPECT_EQ(a.Used, 0);

  Word b({8, 9});
  // A negative int32 has no HugeWord value, so ERangeError is raised and the old words stay.
  ExpectRaises<rtl::ERangeError>([&] { HugeWordAssignInt32(b, -1); }, u"Range error");
  EXPECT_EQ(b.Words(), (Words{8, 9}));
  HugeWordAssignZero(b);
  EXPECT_EQ(b.Used, 0);
  EXPECT_EQ(b.Alloc, 2);
}

TEST(HugeWordValue, TestsAndConversion) {
  Word zero, one({1}), two({2}), wide({1, 1}), max({4294967295u});
  EXPECT_TRUE(HugeWordIsZero(zero));
  EXPECT_FALSE(HugeWordIsZero(one));
  EXPECT_TRUE(HugeWordIsOne(one));
  EXPECT_FALSE(HugeWordIsOne(two));
  EXPECT_FALSE(HugeWordIsOne(wide));
  EXPECT_EQ(HugeWordToWord32(zero), 0u);
  EXPECT_EQ(HugeWordToWord32(max), 4294967295u);
  // 2^32 needs two words, so it cannot convert to a single Word32.
  Word twoToThe32({0, 1});
  ExpectRaises<rtl::ERangeError>([&] { HugeWordToWord32(twoToThe32); }, u"Range error");
  // An unnormalised zero top word still counts: {0} is not zero, and {3, 0} raises ERangeError,
  // because these tests read Used rather than the value.
  Word unnormalised({3, 0});
  EXPECT_FALSE(HugeWordIsZero(Word({0})));
  ExpectRaises<rtl::ERangeError>([&] { HugeWordToWord32(unnormalised); }, u"Range error");
}

TEST(HugeWordValue, CompareWord32) {
  struct Case {
    Words a;
    std::uint32_t w;
    std::int32_t expected;
  };
  // The result is -1, 0 or 1. {0, 1} is 2^32, above any single word, and words compare as
  // unsigned, so 2^31 is greater than 2^31 - 1.
  const Case cases[] = {
      {{}, 0, 0},
      {{}, 1, -1},
      {{2147483648u}, 2147483647u, 1},
      {{2147483647u}, 2147483648u, -1},
      {{7}, 7, 0},
      {{0, 1}, 4294967295u, 1},
  };
  for (const Case& c : cases) {
    Word a(c.a);
    EXPECT_EQ(HugeWordCompareWord32(a, c.w), c.expected) << c.w;
  }
}

TEST(HugeWordValue, Compare) {
  struct Case {
    Words a, b;
    std::int32_t expected;
  };
  // The longer record is greater. Records of equal length are compared from the top word down, so
  // {4, 9, 9} < {5, 9, 9} is decided only at the low word.
  const Case cases[] = {
      {{0, 1}, {4294967295u}, 1},
      {{2147483648u}, {2147483647u}, 1},
      {{2147483647u}, {2147483648u}, -1},
      {{4, 9, 9}, {5, 9, 9}, -1},
      {{6, 9, 9}, {5, 9, 9}, 1},
      {{5, 9, 9}, {5, 9, 9}, 0},
      {{}, {}, 0},
      {{5, 0}, {7}, 1},  // the counts decide, whatever the words
  };
  for (const Case& c : cases) {
    Word a(c.a), b(c.b);
    EXPECT_EQ(HugeWordCompare(a, b), c.expected) << c.a.size();
    // Swapping the arguments must negate the result.
    EXPECT_EQ(HugeWordCompare(b, a), -c.expected) << c.a.size();
  }
  // A zero that keeps its block equals an empty record.
  Word zeroWithBlock({3});
  HugeWordAssignZero(zeroWithBlock);
  Word empty;
  EXPECT_EQ(HugeWordCompare(zeroWithBlock, empty), 0);
  Word self({1, 2});
  EXPECT_EQ(HugeWordCompare(self, self), 0);
}

TEST(HugeWordValue, Bits) {
  // Bits are numbered from 0 at the low end of word 0. A negative index, or one past the top word,
  // reads as clear.
  Word one({1}), twoToThe32({0, 1});
  EXPECT_FALSE(HugeWordIsBitSet(one, -1));
  EXPECT_TRUE(HugeWordIsBitSet(one, 0));
  EXPECT_FALSE(HugeWordIsBitSet(one, 31));
  EXPECT_FALSE(HugeWordIsBitSet(one, 32));
  EXPECT_TRUE(HugeWordIsBitSet(twoToThe32, 32));
  EXPECT_FALSE(HugeWordIsBitSet(twoToThe32, 64));

  struct Case {
    Words before;
    std::int32_t bit;
    Words after;
  };
  // SetBit grows the record as needed. For example, bit 64 on an empty record gives {0, 0, 1}, bit
  // 3 on 1 gives 9, and a negative bit changes nothing.
  const Case cases[] = {
      {{}, 0, {1}},
      {{}, 64, {0, 0, 1}},
      {{}, -5, {}},
      {{1}, 3, {9}},
      {{1}, 63, {1, 0x80000000u}},
  };
  for (const Case& c : cases) {
    Word a(c.before);
    HugeWordSetBit(a, c.bit);
    EXPECT_EQ(a.Words(), c.after) << c.bit;
  }
}

TEST(HugeWordValue, SetBitScanReverse) {
  struct Case {
    Words a;
    std::int32_t expected;
  };
  // The result is the index of the highest set bit, or -1 when no bit is set, and zero top words
  // are skipped. For example, {5, 0x10000, 0} gives 32 + 16 = 48.
  const Case cases[] = {
      {{}, -1}, {{1}, 0}, {{2147483648u}, 31}, {{0, 1}, 32}, {{0, 0}, -1}, {{5, 0x00010000u, 0}, 48},
  };
  for (const Case& c : cases) {
    Word a(c.a);
    EXPECT_EQ(HugeWordSetBitScanReverse(a), c.expected) << c.a.size();
  }
}

// 2^26 words hold 2^26 · 32 = 2^31 bits, one more than an int32 index can count, so both calls
// raise EIntOverflow. A negative index still returns false.
TEST(HugeWordValue, BitCountOverflowsAt2To26Words) {
  // The words are never read: the bit count is tested first.
  Word a;
  HugeWordAlloc(a, 67108864);
  // Used is set by hand because HugeWordAlloc leaves it at 0.
  a.Used = 67108864;
  ExpectRaises<rtl::EIntOverflow>([&] { HugeWordIsBitSet(a, 0); }, u"Integer overflow");
  ExpectRaises<rtl::EIntOverflow>([&] { HugeWordSetBitScanReverse(a); }, u"Integer overflow");
  EXPECT_FALSE(HugeWordIsBitSet(a, -1));
}

}  // namespace
