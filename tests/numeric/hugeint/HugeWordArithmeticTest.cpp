// HugeWord arithmetic in place: shift, word addition, subtraction and
// multiplication by a small factor.
#include <gtest/gtest.h>

#include "numeric/cHugeIntIOS.h"
#include "tests/numeric/hugeint/HugeWordTesting.h"

namespace {

using namespace cHugeIntIOS;
using hugeint_testing::Word;
using Words = std::vector<std::uint32_t>;
// This is the largest 32-bit word, so shifting or adding into it carries into a new top word.
constexpr std::uint32_t kMax = 4294967295u;

TEST(HugeWordArithmetic, Shl1) {
  struct Case {
    Words before, after;
  };
  // Each word's top bit moves into the next word's bottom bit, and a carry out of the top word
  // appends a word. For example, {2^31, 2^31} becomes {0, 1, 1}.
  const Case cases[] = {
      {{}, {}},
      {{0x80000000u}, {0, 1}},
      {{kMax}, {kMax - 1, 1}},
      {{0x80000000u, 1}, {0, 3}},
      {{0x80000000u, 0x80000000u}, {0, 1, 1}},
      {{3, 5}, {6, 10}},
  };
  for (const Case& c : cases) {
    Word a(c.before);
    HugeWordShl1(a);
    EXPECT_EQ(a.Words(), c.after) << c.before.size();
  }
  // Shifting an empty record must not allocate a block.
  Word empty;
  HugeWordShl1(empty);
  EXPECT_EQ(empty.Data, nullptr);
}

TEST(HugeWordArithmetic, AddWord32) {
  struct Case {
    Words before;
    std::uint32_t w;
    Words after;
  };
  // Adding zero changes nothing, and a carry ripples upward and may append a word. For example,
  // {kMax-1, kMax} + 3 gives low word 1, which carries through kMax to a new top word 1.
  const Case cases[] = {
      {{kMax, kMax}, 0, {kMax, kMax}},
      {{}, 7, {7}},
      {{kMax}, 1, {0, 1}},
      {{kMax, kMax}, 1, {0, 0, 1}},
      {{kMax, 5}, 1, {0, 6}},
      {{3, kMax}, 1, {4, kMax}},
      {{kMax - 1, kMax}, 3, {1, 0, 1}},
  };
  for (const Case& c : cases) {
    Word a(c.before);
    HugeWordAddWord32(a, c.w);
    EXPECT_EQ(a.Words(), c.after) << c.w;
  }
}

TEST(HugeWordArithmetic, Subtract) {
  struct Case {
    Words a, b;
    std::int32_t sign;
    Words after;
  };
  // HugeWordSubtract leaves |a - b| in a, returns the sign of a - b and leaves b unchanged.
  // Results are normalised, so equal inputs leave no words.
  const Case cases[] = {
      {{}, {}, 0, {}},
      {{}, {5}, -1, {5}},
      {{5}, {}, 1, {5}},
      {{4, 9}, {4, 9}, 0, {}},
      {{0, 0, 1}, {1}, 1, {kMax, kMax}},
      {{0, 2}, {1, 1}, 1, {kMax}},
      {{7}, {10}, -1, {3}},
      {{1}, {0, 1}, -1, {kMax}},
      {{0, 0, 5}, {1, 0, 2}, 1, {kMax, kMax, 2}},
  };
  for (const Case& c : cases) {
    Word a(c.a), b(c.b);
    EXPECT_EQ(HugeWordSubtract(a, b), c.sign) << c.a.size() << " " << c.b.size();
    EXPECT_EQ(a.Words(), c.after) << c.a.size() << " " << c.b.size();
    EXPECT_EQ(b.Words(), c.b);
  }

  // When b is longer than a, a's block must grow to hold the difference.
  Word grown({1});
  Word larger({0, 1});
  HugeWordSubtract(grown, larger);
  EXPECT_GE(grown.Alloc, 2);

  // Subtracting a record from itself gives zero and keeps the block.
  Word self({8, 9});
  EXPECT_EQ(HugeWordSubtract(self, self), 0);
  EXPECT_EQ(self.Used, 0);
  EXPECT_EQ(self.Alloc, 2);
}

TEST(HugeWordArithmetic, MultiplyWord8) {
  struct Case {
    Words before;
    std::uint8_t f;
    Words after;
  };
  // Multiplying by zero empties the value. For example, kMax · 10 = 9·2^32 + (2^32 - 10), which
  // gives {kMax - 9, 9}.
  const Case cases[] = {
      {{}, 0, {}},
      {{}, 7, {}},
      {{3, 4}, 0, {}},
      {{3, 4}, 1, {3, 4}},
      {{2}, 10, {20}},
      {{kMax}, 10, {kMax - 9, 9}},
      {{kMax}, 255, {kMax - 254, 254}},
      {{kMax, kMax}, 2, {kMax - 1, kMax, 1}},
  };
  for (const Case& c : cases) {
    Word a(c.before);
    const std::int32_t alloc = a.Alloc;
    HugeWordMultiplyWord8(a, c.f);
    EXPECT_EQ(a.Words(), c.after) << int(c.f);
    // A new top word doubles the block, as HugeWordSetSize's growth rule does; otherwise the block
    // is kept.
    EXPECT_EQ(a.Alloc, c.after.size() > c.before.size() ? 2 * alloc : alloc);
  }
}

}  // namespace
