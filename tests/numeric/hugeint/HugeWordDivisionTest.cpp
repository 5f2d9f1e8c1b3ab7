// HugeWord division (with the outputs sharing the inputs' records) and
// decimal parsing with its failure states.
#include <gtest/gtest.h>

#include "numeric/cHugeIntIOS.h"
#include "tests/numeric/hugeint/HugeWordTesting.h"
#include "tests/support/GmpBridge.h"

namespace {

using namespace cHugeIntIOS;
using gmp_bridge::WordsOfDecimal;
using hugeint_testing::ExpectRaises;
using hugeint_testing::Utf16;
using hugeint_testing::Word;
using Words = std::vector<std::uint32_t>;

// Where the quotient and the remainder go: their own records or the
// dividend's (A) or the divisor's (B), never both in one record.
enum class Place { Own, A, B };
// Each placement pairs one record for the quotient with one for the remainder. kPlacements lists
// all seven pairs except A/A and B/B.
struct Placement {
  Place q, r;
};
constexpr Placement kPlacements[] = {{Place::Own, Place::Own}, {Place::A, Place::Own}, {Place::Own, Place::A},
                                     {Place::B, Place::Own},   {Place::Own, Place::B}, {Place::A, Place::B},
                                     {Place::B, Place::A}};

// Divides a by b with every placement of the outputs and checks q and r.
void ExpectDivision(const Words& a, const Words& b, const Words& q, const Words& r) {
  for (const Placement p : kPlacements) {
    // The outputs start at 123 and 456, so a result that is never written shows up as a failure.
    Word dividend(a), divisor(b), quotient({123}), remainder({456});
    // qr and rr are references, so a placement of A or B makes the division write over that input.
    HugeWord& qr = p.q == Place::A ? dividend : p.q == Place::B ? divisor : quotient;
    HugeWord& rr = p.r == Place::A ? dividend : p.r == Place::B ? divisor : remainder;
    HugeWordDivide(dividend, divisor, qr, rr);
    // The results are read through qr and rr because these may be the input records themselves.
    EXPECT_EQ(Words(qr.Data, qr.Data + qr.Used), q) << int(p.q) << int(p.r) << " " << a.size();
    EXPECT_EQ(Words(rr.Data, rr.Data + rr.Used), r) << int(p.q) << int(p.r) << " " << a.size();
    // An input is compared with its original value only when no output was placed in it.
    if (p.q != Place::A && p.r != Place::A) {
      EXPECT_EQ(dividend.Words(), a);
    }
    if (p.q != Place::B && p.r != Place::B) {
      EXPECT_EQ(divisor.Words(), b);
    }
  }
}

TEST(HugeWordDivide, Table) {
  struct Case {
    const char* a;
    const char* b;
    const char* q;
    const char* r;
  };
  // For example, 31415 = 1·31102 + 313. Later rows use divisors of more than one word, such as
  // 2^64 + 1, which divides 2^128 - 1 exactly with quotient 2^64 - 1. 2^96 - 1 over 2^96 - 2 gives
  // 1 remainder 1.
  const Case cases[] = {
      {"31415", "31102", "1", "313"},
      {"314159", "31102", "10", "3139"},
      {"31415926535", "31102", "1010093", "14049"},
      {"31415926535897932384", "31102", "1010093451736156", "8472"},
      {"3", "31102", "0", "3"},
      {"31102", "31102", "1", "0"},
      {"31415926535897932384", "1", "31415926535897932384", "0"},
      {"0", "31102", "0", "0"},
      {"0", "18446744073709551617", "0", "0"},
      // multi-word divisors
      {"340282366920938463463374607431768211455", "18446744073709551617", "18446744073709551615", "0"},
      {"31415926535897932384626433832795028841971", "271828182845904523536", "115572734979092171791",
       "5855370101714068995"},
      {"79228162514264337593543950335", "79228162514264337593543950334", "1", "1"},
  };
  for (const Case& c : cases) {
    ExpectDivision(WordsOfDecimal(c.a), WordsOfDecimal(c.b), WordsOfDecimal(c.q), WordsOfDecimal(c.r));
  }
}

TEST(HugeWordDivide, RecordByItself) {
  // Dividing a record by itself gives 1 with remainder zero, including for a value of three words.
  for (const Words& v : {Words{7}, Words{1, 2, 3}}) {
    Word a(v), q, r({9});
    HugeWordDivide(a, a, q, r);
    EXPECT_EQ(q.Words(), Words{1});
    EXPECT_EQ(r.Used, 0);
    // Here the quotient overwrites the record that is both dividend and divisor, a case
    // kPlacements leaves out.
    Word b(v), other;
    HugeWordDivide(b, b, b, other);  // the quotient over the record itself
    EXPECT_EQ(b.Words(), Words{1});
  }
}

TEST(HugeWordDivide, ZeroDivisorRaisesAndWritesNothing) {
  for (const Words& a : {Words{}, Words{5}, Words{1, 2}}) {
    // The divisor is default-constructed and so is zero. EDivByZero is raised before q or r is
    // written, even for a zero dividend.
    Word dividend(a), divisor, q({11}), r({22});
    ExpectRaises<rtl::EDivByZero>([&] { HugeWordDivide(dividend, divisor, q, r); }, u"Division by zero");
    EXPECT_EQ(q.Words(), Words{11});
    EXPECT_EQ(r.Words(), Words{22});
  }
}

TEST(StrToHugeWordA, Values) {
  struct Case {
    const char* text;
    const char* value;
  };
  // The record starts as three words of 5, so each case shows that parsing replaces the whole
  // value. Leading zeros are dropped however many there are.
  const Case cases[] = {
      {"0", "0"},
      {"000", "0"},
      {"007", "7"},
      {"31415926535", "31415926535"},
      {"18446744073709551616", "18446744073709551616"},
      {"0000000000000000000000000000000000000000000000000000000000000000000000000012", "12"},
  };
  for (const Case& c : cases) {
    Word a({5, 5, 5});
    StrToHugeWordA(Utf16(c.text), a);
    EXPECT_EQ(a.Words(), WordsOfDecimal(c.value)) << c.text;
  }
  // 31415926535 exceeds 2^32 - 1, so it takes exactly two words, with no zero top word kept.
  Word twoWords;
  StrToHugeWordA(u"31415926535", twoWords);
  EXPECT_EQ(twoWords.Used, 2);
}

TEST(StrToHugeWordA, FailuresKeepTheDigitsBefore) {
  Word untouched({42});
  // An empty text raises and leaves the record as it was.
  ExpectRaises<rtl::EConvertError>([&] { StrToHugeWordA(u"", untouched); }, u"Convert error");
  EXPECT_EQ(untouched.Words(), Words{42});

  struct Case {
    std::u16string text;
    const char* held;
  };
  const std::u16string longPrefix(600, u'9');
  // Parsing stops at the first character outside '0'..'9', raises EConvertError and keeps the
  // digits read before it. No sign, space, dot or fullwidth digit is accepted. The 600 nines show
  // that a long prefix already parsed survives.
  const Case cases[] = {
      {u"12a4", "12"},
      {u"-5", "0"},
      {u"+5", "0"},
      {u" 5", "0"},
      {u"5 ", "5"},
      {u"\uFF15", "0"},
      {u"12\uFF10", "12"},
      {u"1.5", "1"},
      {longPrefix + u"x1", nullptr},
  };
  for (const Case& c : cases) {
    Word a({42});
    ExpectRaises<rtl::EConvertError>([&] { StrToHugeWordA(c.text, a); }, u"Convert error");
    // A null held value marks the long-prefix case, whose expected value is the 600 nines.
    const Words held = c.held ? WordsOfDecimal(c.held) : WordsOfDecimal(std::string(600, '9'));
    EXPECT_EQ(a.Words(), held) << c.text.size();
  }
}

// The digits are scanned in blocks: a character just outside '0'..'9', or
// one whose low byte is a digit, ends the run wherever it falls in a block.
TEST(StrToHugeWordA, EveryOtherCharacterEndsTheDigitsAnywhere) {
  // These are the characters just below and just above '0'..'9', fullwidth zero, U+0130 (whose low
  // byte 0x30 is the code of '0') and U+0000.
  const char16_t others[] = {u'/', u':', u'\uFF10', u'\u0130', u'\u0000'};
  // The positions cover the start, both sides of the 16- and 32-character boundaries, and further
  // on. The digits before each position cycle through 1..9.
  for (const std::size_t at : {0, 1, 15, 16, 17, 31, 32, 47, 63, 100}) {
    std::string digits;
    for (std::size_t i = 0; i < at; ++i) digits += static_cast<char>('1' + i % 9);
    for (const char16_t other : others) {
      std::u16string text = Utf16(digits + "12345678901234567890123456789012");
      text[at] = other;
      Word a({42});
      ExpectRaises<rtl::EConvertError>([&] { StrToHugeWordA(text, a); }, u"Convert error");
      // With at == 0 no digit comes before the bad character, so the value is zero.
      EXPECT_EQ(a.Words(), WordsOfDecimal(digits.empty() ? "0" : digits)) << at << " " << int(other);
    }
  }
}

}  // namespace
