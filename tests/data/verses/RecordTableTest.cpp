// The verse table's storage and record format: every record in its form and
// under its own number, cut into pieces of 250 characters across the three
// tables, and the tables empty before the fill and after the release.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "VerseTable.h"
#include "data/verses/DataSet.h"

namespace {

using DataSet::VerseCount;
using DataSet::VersePart1;
using DataSet::VersePart2;
using DataSet::VersePart3;

using RecordTable = VerseTable;

// The search restarts one character after each hit, so overlapping matches are counted too. For
// example, a record holds the separator `";"` twice, once after the number and once after the
// reference.
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Only ASCII letters count, with no locale. The grave accent, digits and punctuation are all
// non-letters.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

TEST_F(RecordTable, EveryRecordHasTheFormatAndItsOwnNumber) {
  // Texts may hold semicolons. The lookup's cut still works because it splits only at the first
  // two semicolons, which fall in the separators since number and reference hold none.
  int textsWithSemicolon = 0;
  for (int n = 1; n <= VerseCount; ++n) {
    const rtl::UnicodeString joined = JoinedRecord(n);
    // Each UTF-16 unit lies between space and 'z'. The record is therefore plain ASCII, and
    // converting it to UTF-8 in Record changes no character.
    for (const char16_t c : joined) ASSERT_TRUE(c >= u' ' && c <= u'z') << n << ": " << int(c);
    const std::string record = Record(n);
    // For n = 1 the record must open with `"1";"`.
    ASSERT_TRUE(record.starts_with("\"" + std::to_string(n) + "\";\"")) << record;
    ASSERT_TRUE(record.ends_with("\"")) << record;
    // Six quotes and two `";"` separators mean the record is exactly three quoted fields, with no
    // quote inside any field.
    ASSERT_EQ(std::count(record.begin(), record.end(), '"'), 6) << record;
    ASSERT_EQ(Occurrences(record, "\";\""), 2u) << record;

    // This is the same cut the fixture's Reference and Text use. The checks below show it lands on
    // the true field bounds for every record.
    const Fields fields = Cut(record);
    ASSERT_EQ(fields.number, std::to_string(n));
    // Reference lengths run from 7, as in "Gen 1:1", to 11, as in "Psa 119:176".
    ASSERT_GE(fields.reference.size(), 7u) << record;
    ASSERT_LE(fields.reference.size(), 11u) << record;
    ASSERT_GE(fields.text.size(), 11u) << record;
    // A 528-character text bounds the record. Record 12827 with "Est 8:9" gives 5 + 7 + 528 + 8 =
    // 548, which fits in three pieces of 250.
    ASSERT_LE(fields.text.size(), 528u) << record;
    // The quotes hold no padding: the text neither starts nor ends with a space.
    ASSERT_NE(fields.text.front(), ' ') << record;
    ASSERT_NE(fields.text.back(), ' ') << record;
    // The eight extra characters are the six quotes and two semicolons. Record 1 gives 1 + 7 + 54
    // + 8 = 70.
    ASSERT_EQ(record.size(), fields.number.size() + fields.reference.size() + fields.text.size() + 8);
    if (fields.text.find(';') != std::string::npos) ++textsWithSemicolon;
  }
  EXPECT_EQ(textsWithSemicolon, 8713);
}

// The figures of the storage. The public King James text that the table is
// prepared from carries more punctuation than the texts that these figures
// were first counted on (tools/verses/README.md), and four more records pass
// 250 characters: 1,971 second pieces rather than 1,967.
TEST_F(RecordTable, PiecesAreTheRecordCutEvery250Characters) {
  // These are per-table tallies: how many records reach each piece, and how many characters each
  // piece holds.
  std::array<int, 3> nonEmpty{};
  std::array<std::size_t, 3> characters{};
  int exactly250 = 0, exactly251 = 0, cutsInsideWords = 0;
  std::size_t longestOfTwoPieces = 0;
  for (int n = 1; n <= VerseCount; ++n) {
    // The three tables are indexed from 1, like the record numbers.
    const std::array<const rtl::UnicodeString*, 3> pieces = {&VersePart1[n], &VersePart2[n], &VersePart3[n]};
    const std::string record = Record(n);
    const std::size_t length = record.size();
    // Each piece size follows from the record length alone. A 548-character record gives 250, 250
    // and 48; a 251-character record gives 250, 1 and 0.
    ASSERT_EQ(pieces[0]->size(), std::min<std::size_t>(length, 250)) << n;
    ASSERT_EQ(pieces[1]->size(), std::clamp<std::size_t>(length, 250, 500) - 250) << n;
    ASSERT_EQ(pieces[2]->size(), std::max<std::size_t>(length, 500) - 500) << n;
    for (int k = 0; k < 3; ++k) {
      nonEmpty[k] += !pieces[k]->empty();
      characters[k] += pieces[k]->size();
    }
    // A cut lies inside a word when the characters on both sides of it are letters. Record 9979 is
    // an example, split between "peop" and "le".
    for (const std::size_t cut : {250u, 500u}) {
      if (length > cut && IsLetter(record[cut - 1]) && IsLetter(record[cut])) ++cutsInsideWords;
    }
    // A 250-character record leaves its second piece empty. A 251-character record puts only its
    // closing quote there, since every record ends with a quote.
    exactly250 += length == 250;
    exactly251 += length == 251;
    // This is the longest record that still needs no third piece.
    if (length <= 500) longestOfTwoPieces = std::max(longestOfTwoPieces, length);
  }
  // Every record fills its first piece, and exactly one reaches the third.
  EXPECT_EQ(nonEmpty, (std::array<int, 3>{31102, 1971, 1}));
  EXPECT_FALSE(VersePart3[12827].empty());
  EXPECT_EQ(characters, (std::array<std::size_t, 3>{4688877, 70513, 48}));
  // The three sums together give the total length of all records.
  EXPECT_EQ(characters[0] + characters[1] + characters[2], 4759438u);
  EXPECT_EQ(exactly250, 48);
  EXPECT_EQ(exactly251, 50);
  EXPECT_EQ(longestOfTwoPieces, 464u);
  EXPECT_EQ(cutsInsideWords, 1169);
}

TEST_F(RecordTable, TellingRecords) {
  // Each entry holds a record's expected fields and the sizes of its three pieces.
  struct Telling {
    int n;
    const char* reference;
    const char* text;
    std::array<std::size_t, 3> pieces;
  };
  const Telling tellings[] = {
      {1, "Gen 1:1", "In the beginning God created the heaven and the earth.", {70, 0, 0}},
      {2, "Gen 1:2",
       "And the earth was without form, and void; and darkness was upon the face of the deep. And the Spirit of "
       "God moved upon the face of the waters.",
       {158, 0, 0}},
      {26559, "Joh 11:35", "Jesus wept.", {33, 0, 0}},
      {1134, "Gen 38:14",
       "And she put her widow`s garments off from her, and covered her with a vail, and wrapped herself, and sat "
       "in an open place, which is by the way to Timnath; for she saw that Shelah was grown, and she was not "
       "given unto him to wife.",
       {250, 0, 0}},
      {1302, "Gen 43:11",
       "And their father Israel said unto them, If it must be so now, do this; take of the best fruits in the "
       "land in your vessels, and carry down the man a present, a little balm, and a little honey, spices, and "
       "myrrh, nuts, and almonds:",
       {250, 1, 0}},
      {9979, "2Ki 16:15",
       "And king Ahaz commanded Urijah the priest, saying, Upon the great altar burn the morning burnt offering, "
       "and the evening meat offering, and the king`s burnt sacrifice, and his meat offering, with the burnt "
       "offering of all the people of the land, and their meat offering, and their drink offerings; and sprinkle "
       "upon it all the blood of the burnt offering, and all the blood of the sacrifice: and the brasen altar "
       "shall be for me to enquire by.",
       {250, 214, 0}},
      {12827, "Est 8:9",
       "Then were the king`s scribes called at that time in the third month, that is, the month Sivan, on the "
       "three and twentieth day thereof; and it was written according to all that Mordecai commanded unto the "
       "Jews, and to the lieutenants, and the deputies and rulers of the provinces which are from India unto "
       "Ethiopia, an hundred twenty and seven provinces, unto every province according to the writing thereof, "
       "and unto every people after their language, and to the Jews according to their writing, and according "
       "to their language.",
       {250, 250, 48}},
      {31102, "Rev 22:21", "The grace of our Lord Jesus Christ be with you all. Amen.", {79, 0, 0}},
  };
  for (const Telling& t : tellings) {
    // The expected record is rebuilt from its fields with the quotes and separators of the format.
    EXPECT_EQ(Record(t.n), "\"" + std::to_string(t.n) + "\";\"" + t.reference + "\";\"" + t.text + "\"");
    EXPECT_EQ((std::array<std::size_t, 3>{VersePart1[t.n].size(), VersePart2[t.n].size(), VersePart3[t.n].size()}),
              t.pieces)
        << t.n;
  }
  // Record 1302 is 251 characters long, so its second piece is just the closing quote.
  EXPECT_EQ(VersePart2[1302], u"\"");
  // A four-character second piece means record 62 is 254 characters long.
  EXPECT_EQ(VersePart2[62], u"at.\"");

  // The comparisons are strict, so on ties the lower record number is kept. The search starts from
  // record 1.
  int shortest = 1, longest = 1;
  for (int n = 1; n <= VerseCount; ++n) {
    if (JoinedRecord(n).size() < JoinedRecord(shortest).size()) shortest = n;
    if (JoinedRecord(n).size() > JoinedRecord(longest).size()) longest = n;
  }
  // Record 26559, "Jesus wept.", joins to 33 characters.
  EXPECT_EQ(shortest, 26559);
  EXPECT_EQ(longest, 12827);
}

TEST_F(RecordTable, CutsOfTheTwoLongestRecords) {
  // The pieces are converted to narrow strings to compare them with plain literals. Their ends
  // fall inside words ("lieutenant|s", "peop|le"), because pieces are cut by count alone.
  const std::string est1 = rtl::ToUtf8(VersePart1[12827]);
  const std::string est2 = rtl::ToUtf8(VersePart2[12827]);
  EXPECT_TRUE(est1.ends_with("commanded unto the Jews, and to the lieutenant")) << est1;
  EXPECT_TRUE(est2.starts_with("s, and the deputies and rulers")) << est2;
  EXPECT_TRUE(est2.ends_with("and to the Jews according to ")) << est2;
  // The third piece holds the last 48 characters, ending with the closing quote.
  EXPECT_EQ(VersePart3[12827], u"their writing, and according to their language.\"");

  const std::string kings1 = rtl::ToUtf8(VersePart1[9979]);
  const std::string kings2 = rtl::ToUtf8(VersePart2[9979]);
  EXPECT_TRUE(kings1.ends_with("the burnt offering of all the peop")) << kings1;
  EXPECT_TRUE(kings2.starts_with("le of the land, and their meat")) << kings2;
  EXPECT_TRUE(kings2.ends_with("to enquire by.\"")) << kings2;
}

// A released entry must be empty and also have the capacity of a newly made string. A table that
// was only cleared but kept its buffers fails this check.
bool AllReleased(const rtl::Table<rtl::UnicodeString, VerseCount>& table) {
  const std::size_t released = rtl::UnicodeString().capacity();
  for (int n = 1; n <= VerseCount; ++n) {
    if (!table[n].empty() || table[n].capacity() != released) return false;
  }
  return true;
}

// This is a plain TEST, not on the fixture, so no suite fill runs; the tables are filled only by
// the call below.
TEST(VerseTableLifecycle, EmptyBeforeTheFillAndReleasedAfter) {
  EXPECT_TRUE(VersePart1[1].empty());
  EXPECT_TRUE(VersePart3[12827].empty());
  DataSet::Initialization();
  EXPECT_EQ(VersePart1[31102].size(), 79u);
  EXPECT_EQ(VersePart3[12827].size(), 48u);
  DataSet::Finalization();
  // All three tables are checked over every index, not just the entries read above.
  EXPECT_TRUE(AllReleased(VersePart1));
  EXPECT_TRUE(AllReleased(VersePart2));
  EXPECT_TRUE(AllReleased(VersePart3));
}

}  // namespace
