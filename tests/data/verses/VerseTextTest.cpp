// The verse texts in their stored form: the characters they use, the grave
// accent for the apostrophe, the few hyphens, the headings of Psalm 119, the
// final marks with their peculiar spaces, and the verses that tell them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "VerseTable.h"
#include "data/verses/DataSet.h"

namespace {

using DataSet::VerseCount;

using VerseTexts = VerseTable;

// Only ASCII letters count, so the grave accent splits "LORD`S" into two words.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whole words: runs of letters, so "LORD`S" holds the words LORD and S.
int WordCount(const std::string& text, const std::string& word) {
  // A match counts only when the characters on both sides are non-letters or text ends. "LORD" is
  // found in "LORD`S" but not in "LORDS".
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || !IsLetter(text[at - 1])) && (end == text.size() || !IsLetter(text[end]))) ++count;
  }
  return count;
}

// These are the four ways a case can match a verse text.
enum class How { Is, Begins, Ends, Holds };

bool Matches(const std::string& text, How how, const std::string& expected) {
  switch (how) {
    case How::Is: return text == expected;
    case How::Begins: return text.starts_with(expected);
    case How::Ends: return text.ends_with(expected);
    case How::Holds: return text.find(expected) != std::string::npos;
  }
  // This is reached only for a value outside the four enumerators.
  return false;
}

TEST_F(VerseTexts, TellingVerses) {
  struct Case {
    int n;
    const char* reference;
    How how;
    const char* text;
  };
  // Each case gives the expected reference as well as the text. A verse placed under the wrong
  // number therefore fails even if its text is right.
  const Case cases[] = {
      {26559, "Joh 11:35", How::Is, "Jesus wept."},
      {199, "Gen 8:15", How::Is, "And God spake unto Noah, saying,"},
      {30660, "3Jo 1:1", How::Is, "The elder unto the wellbeloved Gaius, whom I love in the truth."},
      // a space before the final mark, also before a closing parenthesis
      {400, "Gen 17:2", How::Ends, "and will multiply thee exceedingly ."},
      {4711, "Num 31:46", How::Is, "And sixteen thousand persons ;)"},
      {27978, "Rom 2:15", How::Ends, "excusing one another ;)"},
      {13260, "Job 16:21", How::Ends, "as a man pleadeth for his neighbour !"},
      {11056, "1Ch 25:9", How::Ends, "twelve :"},
      {11078, "1Ch 25:31", How::Ends, "twelve ."},
      {26376, "Joh 7:47", How::Is, "Then answered them the Pharisees, Are ye also deceived ?"},
      // digits after a doubled space
      {29049, "2Co 13:5", How::Ends, "Jesus Christ is in you, except ye be reprobates  96?"},
      {30109, "Heb 9:3", How::Is, "And after the second veil, the tabernacle which is called the Holiest of all  39;"},
      // headings and titles
      {15900, "Psa 119:1", How::Is, "ALEPH. Blessed are the undefiled in the way, who walk in the law of the LORD."},
      {15901, "Psa 119:2", How::Begins, "Blessed are they"},
      {16068, "Psa 119:169", How::Begins, "TAU. Let my cry"},
      {16153, "Psa 132:1", How::Is, "A Song of degrees. LORD, remember David, and all his afflictions:"},
      {13959, "Psa 3:1", How::Begins, "LORD, how are they increased that trouble me!"},
      {16076, "Psa 120:1", How::Is, "In my distress I cried unto the LORD, and he heard me."},
      {22788, "Hab 3:19", How::Ends, "To the chief singer on my stringed instruments."},
      {28364, "Rom 16:27", How::Is, "To God only wise, be glory through Jesus Christ for ever. Amen."},
      // parentheses across verses and never closed
      {30003, "Heb 3:7", How::Begins, "Wherefore (as the Holy Ghost saith,"},
      {30007, "Heb 3:11", How::Ends, "rest.)"},
      {27944, "Rom 1:13", How::Is,
       "Now I would not have you ignorant, brethren, that oftentimes I purposed to come unto you, (but was let "
       "hitherto that I might have some fruit among you also, even as among other Gentiles."},
      {29011, "2Co 11:21", How::Is,
       "I speak as concerning reproach, as though we had been weak. Howbeit whereinsoever any is bold, (I speak "
       "foolishly I am bold also."},
      // "Amen" with no mark before it
      {30541, "2Pe 3:18", How::Ends, "To him be glory both now and for ever Amen."},
      {30698, "Jud 1:25", How::Ends, "both now and ever Amen."},
      {30716, "Rev 1:18", How::Holds, "I am alive for evermore Amen; and have the keys of hell and of death."},
      // hyphens, capitals, grave accents, an end without a mark
      {2471, "Exo 32:32", How::Holds, "if thou wilt forgive their sin--; and if not"},
      {981, "Gen 33:20", How::Holds, "Elelohe-Israel"},
      {29047, "2Co 13:3", How::Holds, "speaking in me, which to you-ward is not weak, but is mighty"},
      {17811, "Isa 8:3", How::Ends, "Call his name Mahershalalhashbaz."},
      {1772, "Exo 9:29", How::Ends, "the earth is the LORD`S."},
      {14905, "Psa 68:4", How::Holds, "JAH"},
      {143, "Gen 6:5", How::Holds, "And GOD saw"},
      {589, "Gen 23:17", How::Ends, "were made sure"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Reference(c.n), c.reference) << c.n;
    EXPECT_TRUE(Matches(Text(c.n), c.how, c.text)) << c.reference << ": " << Text(c.n);
  }
}

TEST_F(VerseTexts, OnlyTheTableCharactersOccur) {
  // end() - 1 drops the literal's terminating NUL. The only digits allowed are 3, 6 and 9.
  std::set<char> allowed(std::begin(" ,.:;?`!()-369"), std::end(" ,.:;?`!()-369") - 1);
  for (char c = 'A'; c <= 'Z'; ++c) allowed.insert(c);
  for (char c = 'a'; c <= 'z'; ++c) allowed.insert(c);
  // X is removed, so the equality below also requires that X never occurs.
  allowed.erase('X');
  std::set<char> seen;
  std::set<int> withDigits, withDoubledSpace, withTwoParentheses;
  for (int n = 1; n <= VerseCount; ++n) {
    const std::string text = Text(n);
    seen.insert(text.begin(), text.end());
    if (text.find_first_of("369") != std::string::npos) withDigits.insert(n);
    if (text.find("  ") != std::string::npos) withDoubledSpace.insert(n);
    if (std::count(text.begin(), text.end(), '(') > 1 || std::count(text.begin(), text.end(), ')') > 1) {
      withTwoParentheses.insert(n);
    }
  }
  // Equality means every allowed character occurs at least once and nothing else does. That is 51
  // letters plus 14 others, which gives 65.
  EXPECT_EQ(seen, allowed);
  EXPECT_EQ(seen.size(), 65u);
  // The digits occur only in the two verses with a doubled space.
  EXPECT_EQ(withDigits, (std::set<int>{29049, 30109}));
  EXPECT_EQ(withDoubledSpace, (std::set<int>{29049, 30109}));
  // No text holds two opening or two closing parentheses.
  EXPECT_TRUE(withTwoParentheses.empty());
}

TEST_F(VerseTexts, HyphensOnlyInTheListedWords) {
  std::set<int> withHyphens;
  long hyphens = 0;
  for (int n = 1; n <= VerseCount; ++n) {
    const std::string text = Text(n);
    // std::count returns a signed difference, so the sums use long.
    const long here = std::count(text.begin(), text.end(), '-');
    if (here > 0) withHyphens.insert(n);
    hyphens += here;
  }
  // Elelohe-Israel, God-ward (3), Meribah-Kadesh, thee-ward, us-ward (3),
  // joint-heirs, you-ward (3), and the dash of Exo 32:32.
  EXPECT_EQ(withHyphens, (std::set<int>{981, 2019, 2471, 5810, 7711, 14531, 28134, 28813, 28846, 29047, 29226,
                                        29254, 29569, 30532}));
  // Fourteen verses hold fifteen hyphens, because the dash in "sin--;" counts twice.
  EXPECT_EQ(hyphens, 15);
}

TEST_F(VerseTexts, GraveAccentStandsForTheApostrophe) {
  std::map<std::string, int> followers;
  int accents = 0, texts = 0;
  for (int n = 1; n <= VerseCount; ++n) {
    const std::string text = Text(n);
    bool holds = false;
    for (std::size_t at = text.find('`'); at != std::string::npos; at = text.find('`', at + 1)) {
      // Every accent follows a letter and is never the last character of a text.
      ASSERT_TRUE(at > 0 && IsLetter(text[at - 1])) << n << ": " << text;
      ASSERT_LT(at + 1, text.size()) << n << ": " << text;
      // The followers sum to 1996 (1656 + 108 + 226 + 2 + 2 + 2), the accent count. The 108
      // capital S match the LORD`S count in DivineNameInCapitals.
      ++followers[std::string(1, text[at + 1])];
      ++accents;
      holds = true;
    }
    texts += holds;
    // The possessive of LORD is always written with a capital S.
    EXPECT_EQ(text.find("LORD`s"), std::string::npos) << n;
  }
  EXPECT_EQ(followers, (std::map<std::string, int>{{"s", 1656}, {"S", 108}, {" ", 226}, {":", 2}, {".", 2},
                                                    {";", 2}}));
  EXPECT_EQ(accents, 1996);
  // There are fewer texts than accents, so some texts hold more than one.
  EXPECT_EQ(texts, 1778);
}

TEST_F(VerseTexts, FinalMarksAndTheSpacesBeforeThem) {
  std::map<char, int> finals, spacedFinals;
  std::set<int> endingInLetter;
  for (int n = 1; n <= VerseCount; ++n) {
    const std::string text = Text(n);
    const char last = text.back();
    // All texts ending in a letter are counted together under 'a'.
    ++finals[IsLetter(last) ? 'a' : last];
    if (IsLetter(last)) endingInLetter.insert(n);
    // A closing parenthesis moves the check one place left. "persons ;)" is counted as a spaced
    // semicolon. Texts hold at least 11 characters, so mark - 1 is in range.
    const std::size_t mark = last == ')' ? text.size() - 2 : text.size() - 1;
    if (!IsLetter(text[mark]) && text[mark - 1] == ' ') ++spacedFinals[text[mark]];
  }
  // These counts sum to 31102, one final per verse.
  EXPECT_EQ(finals, (std::map<char, int>{{'.', 24032}, {':', 2288}, {',', 1599}, {'?', 1594}, {';', 1332},
                                         {'!', 139}, {')', 111}, {'a', 7}}));
  // Gen 23:17, 1Ch 21:11, 2Ch 30:18, Psa 96:12, Psa 98:8, Rom 11:7, Col 1:21
  EXPECT_EQ(endingInLetter, (std::set<int>{589, 10946, 11846, 15478, 15499, 28217, 29487}));
  EXPECT_EQ(spacedFinals, (std::map<char, int>{{'.', 228}, {':', 40}, {';', 18}, {',', 17}, {'?', 9}, {'!', 1}}));
}

// A Psalm 119 heading: a word of capitals and a full stop opening the text.
bool OpensWithHeading(const std::string& text) {
  // The word runs up to the first space, or is the whole text if there is none.
  const std::string word = text.substr(0, text.find(' '));
  // Three characters is the minimum, so two-letter headings such as "HE." and "PE." pass.
  return word.size() >= 3 && word.back() == '.' &&
         std::all_of(word.begin(), word.end() - 1, [](char c) { return c >= 'A' && c <= 'Z'; });
}

TEST_F(VerseTexts, PsalmHeadingsAndTitles) {
  const std::string headings[] = {"ALEPH", "BETH", "GIMEL", "DALETH", "HE",     "VAU", "ZAIN", "CHETH",
                                  "TETH",  "JOD",  "CAPH",  "LAMED",  "MEM",    "NUN", "SAMECH", "AIN",
                                  "PE",    "TZADDI", "KOPH", "RESH",  "SCHIN", "TAU"};
  std::set<int> headed;
  // This range is Psalm 119:1 to 119:176 in the book table.
  for (int n = 15900; n <= 16075; ++n) {
    if (OpensWithHeading(Text(n))) headed.insert(n);
  }
  std::set<int> everyEighth;
  for (int k = 0; k < 22; ++k) {
    // The 22 headings open every eighth verse: 22 × 8 = 176.
    const int n = 15900 + 8 * k;
    everyEighth.insert(n);
    const std::string text = Text(n);
    // After the heading, its full stop and a space, a letter must follow.
    EXPECT_TRUE(text.starts_with(headings[k] + ". ") && IsLetter(text[headings[k].size() + 2])) << text;
  }
  // No other verse of the chapter opens with a heading-like word.
  EXPECT_EQ(headed, everyEighth);

  // Psalm titles are not kept, but for the one of Psalm 132.
  std::set<int> titled;
  // This range covers the whole of Psalms, from its first verse up to the one before Pro's first.
  for (int n = 13941; n <= 16401; ++n) {
    const std::string text = Text(n);
    for (const char* title : {"A Psalm", "A Song", "To the chief Musician", "Maschil", "Michtam", "A Prayer"}) {
      if (text.starts_with(title)) titled.insert(n);
    }
  }
  EXPECT_EQ(titled, (std::set<int>{16153}));
}

TEST_F(VerseTexts, DivineNameInCapitals) {
  int lord = 0, lordS = 0, textsWithLord = 0, god = 0, textsWithGod = 0, titleLord = 0, smallLord = 0;
  for (int n = 1; n <= VerseCount; ++n) {
    const std::string text = Text(n);
    // This count includes each LORD`S, since the accent is not a letter. The possessives are
    // subtracted so that lord counts the bare form only.
    const int capitals = WordCount(text, "LORD");
    const int possessives = WordCount(text, "LORD`S");
    lord += capitals - possessives;
    lordS += possessives;
    textsWithLord += capitals > 0;
    god += WordCount(text, "GOD");
    textsWithGod += WordCount(text, "GOD") > 0;
    // WordCount is case-sensitive, so "Lord", "lord" and "LORD" are counted separately.
    titleLord += WordCount(text, "Lord");
    smallLord += WordCount(text, "lord");
  }
  EXPECT_EQ(lord, 6466);
  EXPECT_EQ(lordS, 108);
  EXPECT_EQ(textsWithLord, 5554);
  EXPECT_EQ(god, 310);
  EXPECT_EQ(textsWithGod, 300);
  EXPECT_EQ(titleLord, 1145);
  EXPECT_EQ(smallLord, 245);
}

}  // namespace
