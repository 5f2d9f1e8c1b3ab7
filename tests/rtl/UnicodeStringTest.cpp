/*
 * Checks the conversions between UTF-16 and UTF-8.
 */
#include "rtl/UnicodeString.h"

#include <gtest/gtest.h>

namespace {

TEST(UnicodeString, Utf8RoundTrip) {
  const std::u16string text = u"Gen 1:1 \u00E6 \u2014 \U0001F600";
  EXPECT_EQ(rtl::FromUtf8(rtl::ToUtf8(text)), text);
}

TEST(UnicodeString, LoneSurrogatesAndBadBytesBecomeReplacements) {
  // A lone surrogate is written as the UTF-8 bytes of U+FFFD.
  EXPECT_EQ(rtl::ToUtf8(u"a\xD800"), "a\xEF\xBF\xBD");
  EXPECT_EQ(rtl::ToUtf8(u"\xDC00z"), "\xEF\xBF\xBDz");
  EXPECT_EQ(rtl::FromUtf8("a\xFF" "b"), u"a\uFFFDb");
  // A truncated sequence gives one U+FFFD for each byte left.
  EXPECT_EQ(rtl::FromUtf8("\xE2\x82"), u"\uFFFD\uFFFD");
}

}  // namespace
