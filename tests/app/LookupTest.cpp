// The lookup of the main form, entry by entry, on the real form with the
// built-in tables (filled by tests/support/BuiltInTables.cpp): Verse mode,
// Pi Position mode and their errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/Tessaloom.h"
#include "rtl/Exceptions.h"
#include "tests/support/MemoEntries.h"

namespace {

using Tessaloom::TForm1;
using memo_entries::EntriesOf;
using memo_entries::MemoEntries;

// Selects which radio button Run checks before the handler runs.
enum class Mode { Verse, PiPosition };

class Lookup : public testing::Test {
 protected:
  // Loads the designed components into the fresh form before every test; gtest builds a new
  // fixture, and so a new form, for each test.
  void SetUp() override { form_->LoadFromResource(TForm1::ClassInfo()); }

  // Runs the handler as the button does, and gives the memo's entries.
  MemoEntries Run(Mode mode, const rtl::UnicodeString& text) {
    (mode == Mode::Verse ? form_->Verse : form_->PiPosition)->SetIsChecked(true);
    form_->Edit1->SetText(text);
    // Calls the handler directly with the button as sender, so an exception it raises reaches the
    // test instead of the framework's click handling.
    form_->calculator(form_->Button1);
    // Skipped when the handler throws; the error tests then read Memo1 themselves to see what it
    // was left holding.
    return EntriesOf(form_->Memo1->Lines);
  }

  // Runs the handler and expects it to end with exception E and `message`.
  template <class E>
  void ExpectError(Mode mode, const rtl::UnicodeString& text, const rtl::UnicodeString& message) {
    // Only exceptions of type E are caught here; any other type leaves the test, and gtest counts
    // it as a failure.
    try {
      Run(mode, text);
      // Reached only when Run returned normally, meaning no exception was raised at all.
      ADD_FAILURE() << "no error for " << rtl::ToUtf8(text);
    } catch (const E& e) {
      EXPECT_EQ(e.Message(), message) << rtl::ToUtf8(text);
    }
  }

  // The five entries of a verse; an empty `wrapped` is not compared.
  static MemoEntries VerseEntries(const char16_t* number, const char16_t* reference, const char16_t* wrapped) {
    // Entries 1 and 3 are single spaces separating the number, the reference and the wrapped text.
    return {rtl::UnicodeString(u"Verse number is: ") + number, u" ",
            rtl::UnicodeString(u"Book:Verse referrence is: ") + reference, u" ", wrapped};
  }

  // Created in the fixture's constructor, so the form exists before SetUp loads it.
  std::unique_ptr<TForm1> form_ = std::make_unique<TForm1>();
};

// The cases show the number is reduced modulo 31102, with remainder 0 naming verse 31102: 62204 =
// 2 × 31102 gives 31102, 62205 gives 1, and 2147483647 = 69046 × 31102 + 14955 gives 14955.
// Leading blanks, a plus sign and the prefixes $, 0x and x are accepted by the conversion, so $10
// reads as 16.
TEST_F(Lookup, VerseModeShowsTheVerseOfTheRemainder) {
  struct Case {
    const char16_t* text;
    MemoEntries entries;
  };
  const Case cases[] = {
      {u"1", VerseEntries(u"1", u"Gen 1:1", u"In the beginning God created \nthe heaven and the earth.")},
      {u"0", VerseEntries(u"31102", u"Rev 22:21", u"The grace of our Lord Jesus \nChrist be with you all. Amen.")},
      {u"62204", VerseEntries(u"31102", u"Rev 22:21", u"The grace of our Lord Jesus \nChrist be with you all. Amen.")},
      {u"-0", VerseEntries(u"31102", u"Rev 22:21", u"The grace of our Lord Jesus \nChrist be with you all. Amen.")},
      {u"62205", VerseEntries(u"1", u"Gen 1:1", u"In the beginning God created \nthe heaven and the earth.")},
      {u"26559", VerseEntries(u"26559", u"Joh 11:35", u"Jesus wept.")},
      {u"199", VerseEntries(u"199", u"Gen 8:15", u"And God spake unto Noah, saying,")},
      {u"30660",
       VerseEntries(u"30660", u"3Jo 1:1", u"The elder unto the wellbeloved \nGaius, whom I love in the truth.")},
      {u"  42", VerseEntries(u"42", u"Gen 2:11", u"")},
      {u"+5", VerseEntries(u"5", u"Gen 1:5", u"")},
      {u"$10", VerseEntries(u"16", u"Gen 1:16", u"")},
      {u"0x10", VerseEntries(u"16", u"Gen 1:16", u"")},
      {u"x10", VerseEntries(u"16", u"Gen 1:16", u"")},
      {u"2147483647", VerseEntries(u"14955", u"Psa 69:19", u"")},
  };
  for (const auto& c : cases) {
    const MemoEntries entries = Run(Mode::Verse, c.text);
    // Stops at a case with the wrong entry count before its entries are indexed.
    ASSERT_EQ(entries.size(), 5u) << rtl::ToUtf8(c.text);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(entries[i], c.entries[i]) << rtl::ToUtf8(c.text);
    // Cases with an empty wrapped text check only the number and the reference.
    if (!c.entries[4].empty()) {
      EXPECT_EQ(entries[4], c.entries[4]) << rtl::ToUtf8(c.text);
    }
  }
}

// A line count of 0 or a null lastLines skips that check for the case. Every case is checked for
// lines of at most 32 characters.
TEST_F(Lookup, TheVerseTextIsWrappedAtThirtyTwoColumns) {
  struct Case {
    const char16_t* text;
    std::size_t lines;
    const char16_t* lastLines;  // the text's last lines, joined by line feeds
  };
  const Case cases[] = {
      {u"12827", 19, nullptr},  // the longest record, across all three tables
      {u"62", 0, u"with her; and he did eat."},
      {u"1302", 0, u"myrrh, nuts, and almonds:"},
      {u"12057", 2, u"The children of Nebo, fifty and \ntwo."},
      {u"29047", 0, u"speaking in me, which to you-\nward is not weak, but is mighty "},
      {u"17811", 0, u"Call his name \nMahershalalhashbaz."},
      {u"29049", 0, u"reprobates  96?"},
      {u"26376", 0, u"Then answered them the \nPharisees, Are ye also deceived \n?"},
      {u"14", 0, u"the night; and let them"},
  };
  for (const auto& c : cases) {
    // at() throws when the memo has fewer than five entries, failing the case instead of reading
    // past the end.
    const rtl::UnicodeString text = Run(Mode::Verse, c.text).at(4);
    if (c.lines > 0) {
      // Lines are line feeds plus one, so 19 lines for 12827 means 18 line feeds.
      EXPECT_EQ(std::count(text.begin(), text.end(), u'\n') + 1, c.lines) << rtl::ToUtf8(c.text);
    }
    if (c.lastLines) {
      EXPECT_NE(text.find(c.lastLines), rtl::UnicodeString::npos) << rtl::ToUtf8(c.text);
    }
    // When the text ends in a line feed, start reaches size and the loop checks one more empty
    // piece. After the last piece, end equals size and start passes it.
    for (std::size_t start = 0, end; start <= text.size(); start = end + 1) {
      // find gives npos after the last line feed, and min clamps that to the text's length.
      end = std::min(text.find(u'\n', start), text.size());
      EXPECT_LE(end - start, 32u) << rtl::ToUtf8(c.text);
    }
  }
  // Pins how the longest record's text begins: 29 characters ending in a blank.
  EXPECT_EQ(Run(Mode::Verse, u"12827").at(4).substr(0, 29), u"Then were the king`s scribes ");
}

// The remainder keeps the number's sign, so -1 and -31101 fall outside 1..31102 and raise
// ERangeError. -31102 leaves remainder 0 and names verse 31102. $FFFFFFFF falls with the
// negatives.
TEST_F(Lookup, ANegativeNumberInVerseModeNamesNoVerse) {
  for (const char16_t* text : {u"-1", u"-31101", u"$FFFFFFFF", u"-2147483648"}) {
    ExpectError<rtl::ERangeError>(Mode::Verse, text, u"Range check error");
    // The memo is already empty when the range error is raised, so it is cleared before the lookup
    // fails.
    EXPECT_TRUE(EntriesOf(form_->Memo1->Lines).empty()) << rtl::ToUtf8(text);
  }
  EXPECT_EQ(Run(Mode::Verse, u"-31102").size(), 5u);  // remainder 0: verse 31102
}

// Position n shows the first n digits of pi in entries of 32. The cases show n is reduced modulo
// 1000001, the table's digit count, so 1000002 acts as 1. When n is a multiple of 32 the digits
// end with an empty entry, as 32 does.
TEST_F(Lookup, PiPositionShowsTheDigitsInLinesOfThirtyTwoAndTheirVerse) {
  const rtl::UnicodeString heading = u"Pi value till the requested postion is:";
  struct Case {
    const char16_t* text;
    MemoEntries digitEntries;  // the entries after the heading, before " "
    const char16_t* reference;
  };
  const Case cases[] = {
      {u"1", {u"3"}, u"Gen 1:3"},
      {u"1000002", {u"3"}, u"Gen 1:3"},
      {u"5", {u"31415"}, u"Gen 12:14"},
      {u"32", {u"31415926535897932384626433832795", u""}, u"Jer 28:14"},
      {u"33", {u"31415926535897932384626433832795", u"0"}, u"2Ki 7:10"},
  };
  for (const auto& c : cases) {
    const MemoEntries entries = Run(Mode::PiPosition, c.text);
    MemoEntries expected = {heading};
    expected.insert(expected.end(), c.digitEntries.begin(), c.digitEntries.end());
    expected.push_back(u" ");
    // After the heading, digit entries and spacer come the same five entries a verse lookup shows.
    ASSERT_EQ(entries.size(), expected.size() + 5) << rtl::ToUtf8(c.text);
    EXPECT_EQ(MemoEntries(entries.begin(), entries.begin() + expected.size()), expected) << rtl::ToUtf8(c.text);
    // Index expected.size() holds the verse number and the next one a spacer, so +2 is the
    // reference.
    EXPECT_EQ(entries[expected.size() + 2], rtl::UnicodeString(u"Book:Verse referrence is: ") + c.reference);
  }
}

// Entries number 1 + (n / 32 + 1) + 1 + 5 for n shown digits. 255 gives 8 digit entries (7 full,
// one of 31) and 15 entries. 256 gives 9, the last empty, and 16. 0, like 1000001 and 2000002,
// shows all 1000001 digits as 31250 full lines plus "1", giving 31258 entries.
TEST_F(Lookup, LongPiPositionRequests) {
  struct Case {
    const char16_t* text;
    std::size_t entries;
    const char16_t* lastDigitEntry;  // the entry before " "
    std::size_t lastFullLine;        // its index, when it is told
    const char16_t* lastFull;
    const char16_t* verse;
  };
  const Case cases[] = {
      {u"255", 15, u"7564823378678316527120190914564", 0, nullptr, u"20342"},
      {u"256", 16, u"", 0, nullptr, u"16816"},
      {u"0", 31258, u"1", 31250, u"28399634646042209010610577945815", u"25349"},
      {u"1000001", 31258, u"1", 31250, u"28399634646042209010610577945815", u"25349"},
      {u"2000002", 31258, u"1", 31250, u"28399634646042209010610577945815", u"25349"},
      {u"32362", 1019, u"2020199554", 0, nullptr, u"31102"},
      {u"31102", 979, nullptr, 0, nullptr, u"30951"},
      {u"2147483647", 15054, nullptr, 0, nullptr, u"16799"},
  };
  for (const auto& c : cases) {
    const MemoEntries entries = Run(Mode::PiPosition, c.text);
    ASSERT_EQ(entries.size(), c.entries) << rtl::ToUtf8(c.text);
    // The spacer sits sixth from the end, just before the five verse entries.
    const std::size_t spacer = entries.size() - 6;
    EXPECT_EQ(entries[spacer], u" ");
    if (c.lastDigitEntry) {
      EXPECT_EQ(entries[spacer - 1], c.lastDigitEntry) << rtl::ToUtf8(c.text);
    }
    if (c.lastFull) {
      EXPECT_EQ(entries[c.lastFullLine], c.lastFull) << rtl::ToUtf8(c.text);
    }
    // Every digit entry but the last is a full 32-digit line.
    for (std::size_t i = 1; i + 1 < spacer; ++i) ASSERT_EQ(entries[i].size(), 32u) << i;
    EXPECT_EQ(entries[spacer + 1], rtl::UnicodeString(u"Verse number is: ") + c.verse) << rtl::ToUtf8(c.text);
  }
}

// A remainder in -254..-1 gives an empty digit text, which the parse
// rejects after the heading, the empty digit entry (also for a multiple of
// 32, whose remainder by 32 is 0, not negative) and " " are added; one of
// -255 or below names no block of the pi table. The request's big integers
// are released on the way out (the sanitizer build's leak check sees them).
TEST_F(Lookup, NegativePiPositions) {
  const MemoEntries partial = {u"Pi value till the requested postion is:", u"", u" "};
  for (const char16_t* text : {u"-1", u"-32", u"-64", u"-224", u"-254", u"$FFFFFFFF"}) {
    ExpectError<rtl::EConvertError>(Mode::PiPosition, text, u"Convert error");
    EXPECT_EQ(EntriesOf(form_->Memo1->Lines), partial) << rtl::ToUtf8(text);
  }
  for (const char16_t* text : {u"-255", u"-256", u"-1000000", u"-2147483648"}) {
    ExpectError<rtl::ERangeError>(Mode::PiPosition, text, u"Range check error");
    EXPECT_TRUE(EntriesOf(form_->Memo1->Lines).empty()) << rtl::ToUtf8(text);
  }
  EXPECT_EQ(Run(Mode::PiPosition, u"-1000001").size(), 31258u);  // remainder 0: all digits
}

// A verse after a pi request shows only its five entries, and a failed conversion of abc leaves
// the memo empty. Together these show the handler clears the memo before it parses the text.
TEST_F(Lookup, EachClickStartsAfresh) {
  Run(Mode::PiPosition, u"100");
  EXPECT_EQ(Run(Mode::Verse, u"26559").size(), 5u);
  EXPECT_THROW(Run(Mode::Verse, u"abc"), rtl::EConvertError);
  EXPECT_TRUE(EntriesOf(form_->Memo1->Lines).empty());
}

}  // namespace
