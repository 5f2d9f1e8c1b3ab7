// HugeInt: signs, conversion, signed division and remainder, parsing, and the
// remainders that the verse lookup takes of the digits of pi.
#include <gtest/gtest.h>

#include "data/pi/pi10m.h"
#include "numeric/cHugeIntIOS.h"
#include "tests/numeric/hugeint/HugeWordTesting.h"
#include "tests/support/GmpBridge.h"
#include "tests/support/NttPathTesting.h"

namespace {

using namespace cHugeIntIOS;
using gmp_bridge::WordsOfDecimal;
using hugeint_testing::ExpectRaises;
using hugeint_testing::Int;
using hugeint_testing::Utf16;
using Words = std::vector<std::uint32_t>;

// Sign is held apart from Value, so this returns only the magnitude's words, least significant
// first; for -2^31 that is the single word 2147483648.
Words MagnitudeOf(const HugeInt& a) { return hugeint_testing::WordsIn(a.Value); }

// The remainder of the number written in digits by 31102, as the lookup takes it.
std::int32_t RemainderBy31102(const std::u16string& digits) {
  // The three Int records release themselves at scope end. The remainder is below 31102 in size,
  // so HugeIntToInt32 never raises ERangeError on it.
  Int number, modulus, remainder;
  HugeIntInitInt32(modulus, 31102);
  StrToHugeInt(digits, number);
  HugeIntMod(number, modulus, remainder);
  return HugeIntToInt32(remainder);
}

// Zero is held as Sign 0 with no block at all, while a nonzero value gets a block of exactly one
// word.
TEST(HugeInt, Initialisers) {
  HugeInt a;
  HugeIntInitInt32(a, 31102);
  EXPECT_EQ(a.Sign, 1);
  EXPECT_EQ(MagnitudeOf(a), Words{31102});
  EXPECT_EQ(a.Value.Alloc, 1);
  HugeIntFinalise(a);
  HugeIntInitInt32(a, 0);
  EXPECT_EQ(a.Sign, 0);
  EXPECT_EQ(a.Value.Alloc, 0);
  EXPECT_EQ(a.Value.Data, nullptr);
  HugeIntFinalise(a);
  // Finalising a record that is already finalised must not raise.
  HugeIntFinalise(a);
  HugeIntInitZero(a);
  EXPECT_EQ(a.Sign, 0);
  EXPECT_EQ(a.Value.Used, 0);
  EXPECT_EQ(a.Value.Alloc, 0);
}

TEST(HugeInt, Int32RoundTrip) {
  // Both ends of the int32 range are covered. -2^31 is written as -2147483647 - 1 because
  // 2147483648 is not an int literal.
  for (const std::int32_t v : {0, 1, -1, 31102, -31102, 2147483647, -2147483647 - 1}) {
    Int a;
    HugeIntAssignInt32(a, v);
    EXPECT_EQ(a.Sign, v == 0 ? 0 : (v < 0 ? -1 : 1));
    EXPECT_EQ(HugeIntToInt32(a), v);
  }
  Int minimum;
  HugeIntAssignInt32(minimum, -2147483647 - 1);
  // The magnitude of -2^31 is stored as the unsigned word 2^31, which a signed 32-bit word could
  // not hold.
  EXPECT_EQ(MagnitudeOf(minimum), Words{2147483648u});

  Int zero;
  HugeIntAssignInt32(zero, 5);
  // Unlike HugeIntInitInt32 with 0, assigning zero keeps the block that was allocated for 5, so
  // Alloc stays 1.
  HugeIntAssignZero(zero);
  EXPECT_EQ(zero.Sign, 0);
  EXPECT_EQ(zero.Value.Alloc, 1);
}

TEST(HugeInt, ToInt32OutOfRange) {
  // Each text is just outside the int32 range or spans more than one word. Conversion must raise
  // ERangeError without changing the magnitude.
  for (const char* text : {"2147483648", "-2147483649", "4294967296", "-4294967296", "99999999999999999999"}) {
    Int a;
    StrToHugeInt(Utf16(text), a);
    const Words before = MagnitudeOf(a);
    ExpectRaises<rtl::ERangeError>([&] { HugeIntToInt32(a); }, u"Range error");
    EXPECT_EQ(MagnitudeOf(a), before);
  }
}

TEST(HugeInt, Parse) {
  struct Case {
    const char* text;
    std::int8_t sign;
    const char* magnitude;
  };
  // Leading zeros are dropped, and a minus sign on a zero value still gives Sign 0, not -1.
  const Case cases[] = {
      {"3", 1, "3"},     {"0", 0, "0"},       {"000", 0, "0"},
      {"-0", 0, "0"},    {"-000", 0, "0"},    {"00042", 1, "42"},
      {"-7", -1, "7"},   {"-31415926535897932384626433832795", -1, "31415926535897932384626433832795"},
  };
  for (const Case& c : cases) {
    Int a;
    StrToHugeInt(Utf16(c.text), a);
    EXPECT_EQ(a.Sign, c.sign) << c.text;
    EXPECT_EQ(MagnitudeOf(a), WordsOfDecimal(c.magnitude)) << c.text;
  }
}

TEST(HugeInt, ParseFailures) {
  Int untouched;
  HugeIntAssignInt32(untouched, -9);
  // An empty text raises before anything is written, so the earlier -9 survives together with its
  // sign.
  ExpectRaises<rtl::EConvertError>([&] { StrToHugeInt(u"", untouched); }, u"Convert error");
  EXPECT_EQ(untouched.Sign, -1);
  EXPECT_EQ(MagnitudeOf(untouched), Words{9});

  struct Case {
    const char16_t* text;
    std::int8_t sign;
    const char* magnitude;  // what the record holds afterwards
  };
  // After a failure the record holds the digits read before the bad character, or zero if there
  // were none. A leading '-' sets Sign -1. A lone '-' changes only the sign and leaves the 9. '+',
  // a leading space and a fullwidth digit are not accepted.
  const Case cases[] = {
      {u"-", -1, "9"},    {u"+5", 1, "0"},    {u"--5", -1, "0"}, {u"1.5", 1, "1"},
      {u"12a", 1, "12"},  {u" 5", 1, "0"},    {u"5 ", 1, "5"},   {u"-\uFF17", -1, "0"},
  };
  for (const Case& c : cases) {
    Int a;
    HugeIntAssignInt32(a, 9);
    ExpectRaises<rtl::EConvertError>([&] { StrToHugeInt(c.text, a); }, u"Convert error");
    EXPECT_EQ(a.Sign, c.sign) << std::u16string(c.text).size();
    EXPECT_EQ(MagnitudeOf(a), WordsOfDecimal(c.magnitude)) << std::u16string(c.text).size();
  }
}

TEST(HugeInt, SignedDivision) {
  struct Case {
    std::int32_t a, b, q, r;
  };
  // The quotient is |a| div |b|, negated when the signs differ, and the remainder is |a| mod |b|
  // whatever the signs. For example, -7 / 3 gives 7 div 3 = 2, so q = -2, and 7 mod 3 = 1, so r =
  // 1.
  const Case cases[] = {
      {7, 3, 2, 1},   {-7, 3, -2, 1},        {7, -3, -2, 1},      {-7, -3, 2, 1},     {-5, 31102, 0, 5},
      {31102, 31102, 1, 0}, {0, 5, 0, 0}, {0, -5, 0, 0},
  };
  for (const Case& c : cases) {
    Int a, b, q, r;
    HugeIntAssignInt32(a, c.a);
    HugeIntAssignInt32(b, c.b);
    HugeIntDivideHugeInt(a, b, q, r);
    EXPECT_EQ(HugeIntToInt32(q), c.q) << c.a << "/" << c.b;
    EXPECT_EQ(HugeIntToInt32(r), c.r) << c.a << "/" << c.b;
    EXPECT_EQ(q.Sign, c.q == 0 ? 0 : (c.q < 0 ? -1 : 1));
    // The remainder is never negative, so its Sign can only be 0 or 1.
    EXPECT_EQ(r.Sign, c.r == 0 ? 0 : 1);
    Int m;
    // HugeIntMod must give the same remainder as the full division.
    HugeIntMod(a, b, m);
    EXPECT_EQ(HugeIntToInt32(m), c.r);
  }
  // -2^31 / -1 = 2^31, beyond the 32-bit range but exact.
  Int a, b, q, r;
  // The quotient is checked through its words because HugeIntToInt32 raises ERangeError for
  // 2147483648, as ToInt32OutOfRange expects.
  HugeIntAssignInt32(a, -2147483647 - 1);
  HugeIntAssignInt32(b, -1);
  HugeIntDivideHugeInt(a, b, q, r);
  EXPECT_EQ(q.Sign, 1);
  EXPECT_EQ(MagnitudeOf(q), Words{2147483648u});
  EXPECT_EQ(r.Sign, 0);
}

TEST(HugeInt, SignedDivisionIntoItsInputs) {
  Int a, b;
  HugeIntAssignInt32(a, -7);
  HugeIntAssignInt32(b, 3);
  // The quotient goes into the dividend's record and the remainder into the divisor's. The
  // expected -2 and 1 show that writing over the inputs leaves the results unchanged.
  HugeIntDivideHugeInt(a, b, a, b);
  EXPECT_EQ(HugeIntToInt32(a), -2);
  EXPECT_EQ(HugeIntToInt32(b), 1);
}

TEST(HugeInt, ZeroDivisor) {
  // The divisor is a default Int, which is zero. Both calls raise EDivByZero even for a zero
  // dividend, and q and r keep 11 and 22.
  for (const std::int32_t dividend : {0, 5, -5}) {
    Int a, zero, q, r;
    HugeIntAssignInt32(a, dividend);
    HugeIntAssignInt32(q, 11);
    HugeIntAssignInt32(r, 22);
    ExpectRaises<rtl::EDivByZero>([&] { HugeIntDivideHugeInt(a, zero, q, r); }, u"Division by zero");
    ExpectRaises<rtl::EDivByZero>([&] { HugeIntMod(a, zero, r); }, u"Division by zero");
    EXPECT_EQ(HugeIntToInt32(q), 11);
    EXPECT_EQ(HugeIntToInt32(r), 22);
  }
}

TEST(HugeInt, ZeroTextsReduceToZero) {
  // Each spelling of zero, '-0' included, must reduce to a remainder whose Sign is 0.
  for (const char16_t* text : {u"0", u"000", u"-0", u"-000"}) {
    Int number, modulus, remainder;
    HugeIntInitInt32(modulus, 31102);
    StrToHugeInt(text, number);
    HugeIntMod(number, modulus, remainder);
    EXPECT_EQ(remainder.Sign, 0);
    EXPECT_EQ(HugeIntToInt32(remainder), 0);
  }
}

// The long prefixes reach the transforms, so the table runs on each of their
// paths.
class PiRemainders : public ntt_testing::OnEachNttPath {
 protected:
  // The digit blocks are joined once for the whole suite. Initialization must run before the
  // blocks are read, and the indices run from 1 to PiBlockCount inclusive.
  static void SetUpTestSuite() {
    pi10m::Initialization();
    for (int i = 1; i <= pi10m::PiBlockCount; ++i) digits_ += pi10m::PiDigitBlocks[i];
  }
  // The shared digits are released once, after every test on every path has run.
  static void TearDownTestSuite() {
    pi10m::Finalization();
    digits_.clear();
  }
  static std::u16string digits_;
};
std::u16string PiRemainders::digits_;

TEST_P(PiRemainders, ByVerseCount) {
  struct Case {
    std::size_t length;
    std::int32_t remainder;
  };
  // For example, the 5-digit prefix 31415 = 31102 + 313. The 32362-digit prefix divides exactly,
  // and the million-digit prefix is long enough to reach the transforms.
  const Case cases[] = {{5, 313}, {32, 19633}, {33, 9718}, {32362, 0}, {1000001, 25349}};
  for (const Case& c : cases) {
    EXPECT_EQ(RemainderBy31102(digits_.substr(0, c.length)), c.remainder) << c.length;
  }
}

// The suite runs once for each path from ntt_testing::Paths(), and PathName names each run.
INSTANTIATE_TEST_SUITE_P(Ntt, PiRemainders, ntt_testing::Paths(), ntt_testing::PathName);

}  // namespace
