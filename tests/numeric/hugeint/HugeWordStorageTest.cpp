// Storage of HugeWord: the block's life, the growth rule, the preconditions,
// the size limit, an exhausted heap, and the unit's error routines.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <functional>

#include "numeric/cHugeIntIOS.h"
#include "rtl/Exceptions.h"
#include "tests/numeric/hugeint/HugeWordTesting.h"

namespace {

using namespace cHugeIntIOS;
using hugeint_testing::ExpectRaises;
using hugeint_testing::Word;

// HugeWordInit sets the fields without regard to their earlier values. Finalise on an empty
// record, and a repeated Finalise, both leave Data null.
TEST(HugeWordStorage, InitIsEmptyAndFinaliseIsIdempotent) {
  HugeWord a;
  a.Used = 7;
  a.Alloc = 9;
  HugeWordInit(a);
  EXPECT_EQ(a.Used, 0);
  EXPECT_EQ(a.Alloc, 0);
  EXPECT_EQ(a.Data, nullptr);
  HugeWordFinalise(a);
  EXPECT_EQ(a.Data, nullptr);

  HugeWordSetSize(a, 3);
  a.Data[0] = 5;
  HugeWordFinalise(a);
  EXPECT_EQ(a.Alloc, 0);
  EXPECT_EQ(a.Data, nullptr);
  EXPECT_EQ(a.Used, 3);  // Used keeps its last value
  HugeWordFinalise(a);
  EXPECT_EQ(a.Alloc, 0);
}

TEST(HugeWordStorage, SetSizeFromEmpty) {
  Word a;
  // Setting size 0 on an empty record allocates nothing.
  HugeWordSetSize(a, 0);
  EXPECT_EQ(a.Alloc, 0);
  EXPECT_EQ(a.Data, nullptr);
  // Growing from nothing allocates exactly the size asked for, and the new words read as zero.
  HugeWordSetSize(a, 3);
  EXPECT_EQ(a.Alloc, 3);
  EXPECT_EQ(a.Words(), (std::vector<std::uint32_t>{0, 0, 0}));
}

TEST(HugeWordStorage, GrowthRule) {
  struct Case {
    std::int32_t to;
    std::int32_t alloc;
  };
  // From Alloc 4, asking for 10 allocates exactly 10 because doubling to 8 is too small. Asking
  // for 5 doubles to 8, and asking for 8 takes 8. The old words stay and the new ones are zero.
  for (const Case c : {Case{10, 10}, Case{5, 8}, Case{8, 8}}) {
    Word a({1, 2, 3, 4});
    ASSERT_EQ(a.Alloc, 4);
    HugeWordSetSize(a, c.to);
    EXPECT_EQ(a.Alloc, c.alloc) << c.to;
    EXPECT_EQ(a.Used, c.to);
    std::vector<std::uint32_t> expected(c.to, 0);
    for (std::uint32_t i = 0; i < 4; ++i) expected[i] = i + 1;
    EXPECT_EQ(a.Words(), expected) << c.to;
  }

  // Growing one word at a time doubles the block.
  Word b;
  std::vector<std::int32_t> allocs;
  // The sizes 1 through 9 give blocks of 1, 2, 4, 8 and 16, as each size outgrows the block and
  // the block doubles.
  for (std::int32_t n = 1; n <= 9; ++n) {
    HugeWordSetSize(b, n);
    allocs.push_back(b.Alloc);
  }
  EXPECT_EQ(allocs, (std::vector<std::int32_t>{1, 2, 4, 4, 8, 8, 8, 8, 16}));
}

TEST(HugeWordStorage, ShrinkKeepsBlockAndRegrowthZeroes) {
  // Shrinking lowers only Used and keeps the block. Growing back zeroes the reused words rather
  // than bringing back 3, 4 and 5.
  Word a({1, 2, 3, 4, 5});
  const std::uint32_t* block = a.Data;
  HugeWordSetSize(a, 2);
  EXPECT_EQ(a.Used, 2);
  EXPECT_EQ(a.Alloc, 5);
  EXPECT_EQ(a.Data[3], 4u);  // former words stay until brought back into use
  HugeWordSetSize(a, 5);
  EXPECT_EQ(a.Data, block);
  EXPECT_EQ(a.Alloc, 5);
  EXPECT_EQ(a.Words(), (std::vector<std::uint32_t>{1, 2, 0, 0, 0}));
}

TEST(HugeWordStorage, Normalise) {
  struct Case {
    std::vector<std::uint32_t> words;
    std::int32_t used;
  };
  // Normalise drops zero words from the top only, so {0, 9} keeps both and {0, 0} becomes empty.
  // The block is left untouched.
  const Case cases[] = {{{7, 0, 0}, 1}, {{0, 0}, 0}, {{}, 0}, {{0, 9}, 2}, {{5}, 1}};
  for (const Case& c : cases) {
    Word a(c.words);
    const std::int32_t alloc = a.Alloc;
    const std::uint32_t* block = a.Data;
    HugeWordNormalise(a);
    EXPECT_EQ(a.Used, c.used) << c.words.size();
    EXPECT_EQ(a.Alloc, alloc);
    EXPECT_EQ(a.Data, block);
  }
}

// Realloc to the current Alloc keeps the same block, growing keeps the used words, and Realloc to
// 0 frees the block.
TEST(HugeWordStorage, Realloc) {
  Word a({1, 2, 3});
  const std::uint32_t* block = a.Data;
  HugeWordRealloc(a, 3);
  EXPECT_EQ(a.Data, block);
  HugeWordRealloc(a, 6);
  EXPECT_EQ(a.Alloc, 6);
  EXPECT_EQ(a.Used, 3);
  EXPECT_EQ(a.Words(), (std::vector<std::uint32_t>{1, 2, 3}));
  HugeWordRealloc(a, 0);
  EXPECT_EQ(a.Alloc, 0);
  EXPECT_EQ(a.Data, nullptr);
  EXPECT_EQ(a.Used, 3);  // Realloc never touches Used

  // Alloc is already 0 here, so Init only resets Used before the next allocation.
  HugeWordInit(a);
  HugeWordRealloc(a, 4);
  EXPECT_EQ(a.Alloc, 4);
  EXPECT_EQ(a.Used, 0);
  HugeWordFree(a);
  EXPECT_EQ(a.Alloc, 0);
  EXPECT_EQ(a.Data, nullptr);

  // AllocZero gives a zeroed block of 5 words but leaves Used at 0, so the words are read through
  // Data.
  HugeWordAllocZero(a, 5);
  EXPECT_EQ(a.Alloc, 5);
  EXPECT_EQ(a.Used, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Data[i], 0u);
}

TEST(HugeWordStorage, PreconditionsRaiseAndChangeNothing) {
  // On an empty record each call is invalid: freeing with no block, allocating zero or fewer
  // words, or asking for a negative size. Each raises EAssertionFailed before changing the record.
  const std::function<void(HugeWord&)> misuses[] = {
      [](HugeWord& a) { HugeWordFree(a); },
      [](HugeWord& a) { HugeWordAlloc(a, 0); },
      [](HugeWord& a) { HugeWordAlloc(a, -1); },
      [](HugeWord& a) { HugeWordAllocZero(a, 0); },
      [](HugeWord& a) { HugeWordRealloc(a, -1); },
      [](HugeWord& a) { HugeWordSetSize(a, -1); },
  };
  for (const auto& misuse : misuses) {
    HugeWord a;
    HugeWordInit(a);
    ExpectRaises<rtl::EAssertionFailed>([&] { misuse(a); }, u"Assertion failure");
    EXPECT_EQ(a.Alloc, 0);
    EXPECT_EQ(a.Data, nullptr);
  }
  // Free checks Data after Alloc.
  HugeWord broken{0, 1, nullptr};
  // Alloc is 1 but Data is null, so the check on Data raises and Alloc is left as it was.
  ExpectRaises<rtl::EAssertionFailed>([&] { HugeWordFree(broken); }, u"Assertion failure");
  EXPECT_EQ(broken.Alloc, 1);
}

TEST(HugeWordStorage, SizeLimit) {
  // 536870912 is 2^29 words. Every entry point raises EIntOverflow at this size and leaves the
  // one-word record intact.
  const std::function<void(HugeWord&)> tooLarge[] = {
      [](HugeWord& a) { HugeWordAlloc(a, 536870912); },
      [](HugeWord& a) { HugeWordAllocZero(a, 536870912); },
      [](HugeWord& a) { HugeWordRealloc(a, 536870912); },
      [](HugeWord& a) { HugeWordSetSize(a, 536870912); },
  };
  for (const auto& call : tooLarge) {
    Word a({1});
    ExpectRaises<rtl::EIntOverflow>([&] { call(a); }, u"Integer overflow");
    EXPECT_EQ(a.Alloc, 1);
    EXPECT_EQ(a.Words(), (std::vector<std::uint32_t>{1}));
  }

  // The largest block is asked of the heap (and not touched).
  Word big;
  HugeWordAlloc(big, 536870911);
  EXPECT_EQ(big.Alloc, 536870911);

  // A block of 2^28 words cannot double.
  Word half;
  HugeWordAlloc(half, 268435456);
  // 268435457 exceeds 2^28, so the block would double to 2^29, which is past the limit. The call
  // raises before Used or Alloc changes.
  ExpectRaises<rtl::EIntOverflow>([&] { HugeWordSetSize(half, 268435457); }, u"Integer overflow");
  EXPECT_EQ(half.Used, 0);
  EXPECT_EQ(half.Alloc, 268435456);
}

#if !defined(__SANITIZE_ADDRESS__)
// A growth the heap cannot supply raises EOutOfMemory and keeps the old block
// and the value; run in a child process whose address space is capped.
TEST(HugeWordStorageDeathTest, ExhaustedHeapKeepsTheRecord) {
  // The cap is set inside the child only after the three-word record is built, so only the large
  // growth meets it.
  const auto child = [] {
    Word a({11, 22, 33});
    // Both the soft and the hard limit on address space are set to 2^30 bytes.
    const rlimit cap{std::size_t{1} << 30, std::size_t{1} << 30};
    setrlimit(RLIMIT_AS, &cap);
    bool raised = false;
    try {
      HugeWordSetSize(a, 400000000);  // 1.6 GB
    } catch (const rtl::EOutOfMemory&) {
      raised = true;
    }
    // The record must keep its Used, Alloc and words exactly as they were before the failed
    // growth.
    const bool kept = a.Used == 3 && a.Alloc == 3 && a.Words() == std::vector<std::uint32_t>{11, 22, 33};
    // EXPECT_EXIT sees only the child's exit code, so both checks are folded into it.
    std::exit(raised && kept ? 0 : 1);
  };
  EXPECT_EXIT(child(), testing::ExitedWithCode(0), "");
}
#endif

// Each raiser throws its own exception class with its fixed message.
TEST(HugeWordErrors, RaisersGiveTheirClassAndMessage) {
  ExpectRaises<rtl::EDivByZero>(RaiseDivByZeroError, u"Division by zero");
  ExpectRaises<rtl::ERangeError>(RaiseRangeError, u"Range error");
  ExpectRaises<rtl::EConvertError>(RaiseConvertError, u"Convert error");
}

}  // namespace
