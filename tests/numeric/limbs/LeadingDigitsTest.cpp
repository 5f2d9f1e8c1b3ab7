// The run of digits at the start of a text, which the parse reads: the
// first other character in each place of a block of 16 and of the next, and
// the characters on both sides of '0'..'9' and far from them.
#include <gtest/gtest.h>

#include <string>

#include "numeric/limbs/DecimalLimbs.h"

namespace {

TEST(LeadingDigits, StopsAtTheFirstOtherCharacter) {
  const std::u16string digits = u"1234567890123456789012345678901234567890123456789";
  for (const char16_t other : {u'/', u':', u'\0', u' ', u'\uff10', u'\uffff'}) {
    for (const std::size_t at : {0, 1, 7, 15, 16, 17, 31, 32, 33, 48}) {
      std::u16string text = digits;
      text[at] = other;
      EXPECT_EQ(limbs::LeadingDigits(text.data(), text.size()), at) << "U+" << std::hex << int{other} << " at " << at;
    }
  }
  for (const std::size_t length : {0, 1, 15, 16, 17, 32, 49}) {
    EXPECT_EQ(limbs::LeadingDigits(digits.data(), length), length) << "all digits, " << length;
  }
}

}  // namespace
