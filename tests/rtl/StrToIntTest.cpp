/*
 * Checks rtl::StrToInt on UTF-16 text. It reads decimal with leading spaces and an optional sign,
 * and hexadecimal after $, 0x, 0X, x or X, into 32 bits; any other text raises EConvertError,
 * whose message quotes the whole text.
 */
#include "rtl/StrToInt.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"

namespace {

using rtl::StrToInt;

struct Valid {
  std::u16string text;
  std::int32_t value;
};

TEST(StrToInt, AcceptsTheRuntimeSyntax) {
  // Hexadecimal keeps the low 32 bits as a signed value: $FFFFFFFF is -1 and its negation is 1,
  // and -$80000000 stays INT32_MIN because negating it wraps.
  const Valid cases[] = {
      {u"0", 0},
      {u"42", 42},
      {u"  42", 42},
      {u"+5", 5},
      {u"-0", 0},
      {u"007", 7},
      {u"2147483647", 2147483647},
      {u"-2147483648", INT32_MIN},
      {u"$10", 16},
      {u"0x10", 16},
      {u"0X10", 16},
      {u"x10", 16},
      {u"X1f", 31},
      {u"0x1F", 31},
      {u"$FFFFFFFF", -1},
      {u"-$FFFFFFFF", 1},
      {u"$80000000", INT32_MIN},
      {u"-$80000000", INT32_MIN},
      {u"$000000001", 1},
      {u" -x7fffffff", -2147483647},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToInt(c.text), c.value) << rtl::ToUtf8(c.text);
  }
}

TEST(StrToInt, RejectsEverythingElseWithTheWholeTextInTheMessage) {
  // Decimal past the int32 range is rejected, as is hexadecimal past eight significant digits;
  // trailing spaces, tabs, other scripts' digits and lone surrogates are rejected too.
  const std::u16string cases[] = {
      u"",        u" ",         u"   ",     u"+",           u"-",          u"$",        u"0x",
      u"x",       u"00x1",      u"42 ",     u"\t42",        u"\u00A042",   u"12a",      u"1.5",
      u"1,000",   u"1e3",       u"--5",     u"+-5",         u"- 5",        u"2147483648", u"-2147483649",
      u"$100000000", u"99999999999999999999", u"\uFF11", u"\u0661", u"5\n", u"$G",      u"0x-1",
      u"\xD800",  u"1\xDFFF",
      // Past 2^64, where a 64-bit accumulator wraps round to 1 and to 42.
      u"18446744073709551617", u"18446744073709551658", u"$10000000000000001",
  };
  for (const auto& text : cases) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted: " << rtl::ToUtf8(text);
    } catch (const rtl::EConvertError& e) {
      EXPECT_EQ(e.Message(), u"'" + text + u"' is not a valid integer value");
    }
  }
}

TEST(StrToInt, AMegabyteOfDigitsIsRejectedAtOnce) {
  const std::u16string text(1 << 20, u'9');
  EXPECT_THROW(StrToInt(text), rtl::EConvertError);
}

}  // namespace
