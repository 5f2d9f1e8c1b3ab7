#include "rtl/WrapText.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char16_t* text;
  const char16_t* wrapped;
};

TEST(WrapText, BreaksAtThirtyTwoColumns) {
  const Case cases[] = {
      // A word that ends at column 32 moves on even though column 33 is a space.
      {u"In the beginning God created the heaven and the earth.",
       u"In the beginning God created \nthe heaven and the earth."},
      {u"Jesus wept.", u"Jesus wept."},
      {u"", u""},
      // Exactly 32 characters stay one line, spaces and all.
      {u"And God spake unto Noah, saying,", u"And God spake unto Noah, saying,"},
      {u"Gaius, whom I love in the truth.", u"Gaius, whom I love in the truth."},
      // A space at column 32 ends a first line of exactly 32.
      {u"The children of Nebo, fifty and two.", u"The children of Nebo, fifty and \ntwo."},
      // A hyphen is a break and stays at the end of its line.
      {u"speaking in me, which to you-ward is not weak",
       u"speaking in me, which to you-\nward is not weak"},
      // A space at column 1 is not among the candidates.
      {u" 234567890123456789012345678901234", u" 234567890123456789012345678901234"},
      // No break within 2..32: the first break after column 32.
      {u"123456789012345678901234567890123456 x", u"123456789012345678901234567890123456 \nx"},
      // No break within 2..32: a space at column 33 ends the first line.
      {u"12345678901234567890123456789012 x", u"12345678901234567890123456789012 \nx"},
      // No break at all: one long line.
      {u"1234567890123456789012345678901234567890", u"1234567890123456789012345678901234567890"},
      // A break as the very last character starts no empty line.
      {u"123456789012345678901234567890123456 ", u"123456789012345678901234567890123456 "},
      {u"Then answered them the Pharisees, Are ye also deceived ?",
       u"Then answered them the \nPharisees, Are ye also deceived \n?"},
      {u"a\tb", u"a\tb"},
      // A line feed already present ends a line; the wrap starts afresh.
      {u"short\nIn the beginning God created the heaven",
       u"short\nIn the beginning God created \nthe heaven"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rtl::WrapText(c.text, 32), c.wrapped) << rtl::ToUtf8(c.text);
  }
}

TEST(WrapText, KeepsEveryCharacter) {
  std::u16string text;
  for (int i = 0; i < 500; ++i) text += (i % 7 == 0) ? u' ' : (i % 11 == 0 ? u'-' : u'a');
  std::u16string wrapped = rtl::WrapText(text, 32);
  std::erase(wrapped, u'\n');
  EXPECT_EQ(wrapped, text);
}

}  // namespace
