// The references of the verse table against its book and chapter tables:
// every verse number gives its reference, and every reference gives its
// verse number back.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "VerseTable.h"
#include "data/verses/DataSet.h"

namespace {

using DataSet::VerseCount;

using References = VerseTable;

// The 66 books in order: abbreviation, first verse number, and the verse
// count of each chapter.
struct BookRow {
  // This is the three-letter form that opens each reference. NumberOf compares it with a
  // reference's first three characters.
  const char* abbreviation;
  // This is the verse number of the book's first verse, counted from 1 across the whole table.
  int first;
  // The chapter counts are separated by spaces, in chapter order.
  const char* chapters;
};

// The first numbers accumulate: Exo starts at 1534 because Gen's 50 chapters hold 1533 verses. The
// rows must stay in book order, since ReferenceOf scans them in sequence.
const BookRow kBookRows[] = {
    {"Gen", 1, "31 25 24 26 32 22 24 22 29 32 32 20 18 24 21 16 27 33 38 18 34 24 20 67 34 35 46 22 35 43 55 "
               "32 20 31 29 43 36 30 23 23 57 38 34 34 28 34 31 22 33 26"},
    {"Exo", 1534, "22 25 22 31 23 30 25 32 35 29 10 51 22 31 27 36 16 27 25 26 36 31 33 18 40 37 21 43 46 38 "
                  "18 35 23 35 35 38 29 31 43 38"},
    {"Lev", 2747, "17 16 17 35 19 30 38 36 24 20 47 8 59 57 33 34 16 30 37 27 24 33 44 23 55 46 34"},
    {"Num", 3606, "54 34 51 49 31 27 89 26 23 36 35 16 33 45 41 50 13 32 22 29 35 41 30 25 18 65 23 31 40 16 "
                  "54 42 56 29 34 13"},
    {"Deu", 4894, "46 37 29 49 33 25 26 20 29 22 32 32 18 29 23 22 20 22 21 20 23 30 25 22 19 19 26 68 29 20 "
                  "30 52 29 12"},
    {"Jos", 5853, "18 24 17 24 15 27 26 35 27 43 23 24 33 15 63 10 18 28 51 9 45 34 16 33"},
    {"Jdg", 6511, "36 23 31 24 31 40 25 35 57 18 40 15 25 20 20 31 13 31 30 48 25"},
    {"Rut", 7129, "22 23 18 22"},
    {"1Sa", 7214, "28 36 21 22 12 21 17 22 27 27 15 25 23 52 35 23 58 30 24 42 15 23 29 22 44 25 12 25 11 31 "
                  "13"},
    {"2Sa", 8024, "27 32 39 12 25 23 29 18 13 19 27 31 39 33 37 23 29 33 43 26 22 51 39 25"},
    {"1Ki", 8719, "53 46 28 34 18 38 51 66 28 29 43 33 34 31 34 34 24 46 21 43 29 53"},
    {"2Ki", 9535, "18 25 27 44 27 33 20 29 37 36 21 21 25 29 38 20 41 37 37 21 26 20 37 20 30"},
    {"1Ch", 10254, "54 55 24 43 26 81 40 40 44 14 47 40 14 17 29 43 27 17 19 8 30 19 32 31 31 32 34 21 30"},
    {"2Ch", 11196, "17 18 17 22 14 42 22 18 31 19 23 16 22 15 19 14 19 34 11 37 20 12 21 27 28 23 9 27 36 27 "
                   "21 33 25 33 27 23"},
    {"Ezr", 12018, "11 70 13 24 17 22 28 36 15 44"},
    {"Neh", 12298, "11 20 32 23 19 19 73 18 38 39 36 47 31"},
    {"Est", 12704, "22 23 15 17 14 14 10 17 32 3"},
    {"Job", 12871, "22 13 26 21 27 30 21 22 35 22 20 25 28 22 35 22 16 21 29 29 34 30 17 25 6 14 23 28 25 31 "
                   "40 22 33 37 16 33 24 41 30 24 34 17"},
    {"Psa", 13941, "6 12 8 8 12 10 17 9 20 18 7 8 6 7 5 11 15 50 14 9 13 31 6 10 22 12 14 9 11 12 24 11 22 "
                   "22 28 12 40 22 13 17 13 11 5 26 17 11 9 14 20 23 19 9 6 7 23 13 11 11 17 12 8 12 11 10 "
                   "13 20 7 35 36 5 24 20 28 23 10 12 20 72 13 19 16 8 18 12 13 17 7 18 52 17 16 15 5 23 11 "
                   "13 12 9 9 5 8 28 22 35 45 48 43 13 31 7 10 10 9 8 18 19 2 29 176 7 8 9 4 8 5 6 5 6 8 8 3 "
                   "18 3 3 21 26 9 8 24 13 10 7 12 15 21 10 20 14 9 6"},
    {"Pro", 16402, "33 22 35 27 23 35 27 36 18 32 31 28 25 35 33 33 28 24 29 30 31 29 35 34 28 28 27 28 27 "
                   "33 31"},
    {"Ecc", 17317, "18 26 22 16 20 12 29 17 18 20 10 14"},
    {"Sol", 17539, "17 17 11 16 16 13 13 14"},
    {"Isa", 17656, "31 22 26 6 30 13 25 22 21 34 16 6 22 32 9 14 14 7 25 6 17 25 18 23 12 21 13 29 24 33 9 "
                   "20 24 17 10 22 38 22 8 31 29 25 28 28 25 13 15 22 26 11 23 15 12 17 13 12 21 14 21 22 11 "
                   "12 19 12 25 24"},
    {"Jer", 18948, "19 37 25 31 31 30 34 22 26 25 23 17 27 22 21 21 27 23 15 18 14 30 40 10 38 24 22 17 32 "
                   "24 40 44 26 22 19 32 21 28 18 16 18 22 13 30 5 28 7 47 39 46 64 34"},
    {"Lam", 20312, "22 22 66 22 22"},
    {"Eze", 20466, "28 10 27 17 17 14 27 18 11 22 25 28 23 23 8 63 24 32 14 49 32 31 49 27 17 21 36 26 21 26 "
                   "18 32 33 31 15 38 28 23 29 49 26 20 27 31 25 24 23 35"},
    {"Dan", 21739, "21 49 30 37 31 28 28 27 27 21 45 13"},
    {"Hos", 22096, "11 23 5 19 15 11 16 14 17 15 12 14 16 9"},
    {"Joe", 22293, "20 32 21"},
    {"Amo", 22366, "15 16 15 13 27 14 17 14 15"},
    {"Oba", 22512, "21"},
    {"Jon", 22533, "17 10 10 11"},
    {"Mic", 22581, "16 13 12 13 15 16 20"},
    {"Nah", 22686, "15 13 19"},
    {"Hab", 22733, "17 20 19"},
    {"Zep", 22789, "18 15 20"},
    {"Hag", 22842, "15 23"},
    {"Zec", 22880, "21 13 10 14 11 15 14 23 17 12 17 14 9 21"},
    {"Mal", 23091, "14 17 18 6"},
    {"Mat", 23146, "25 23 17 25 48 34 29 34 38 42 30 50 58 36 39 28 27 35 30 34 46 46 39 51 46 75 66 20"},
    {"Mar", 24217, "45 28 35 41 43 56 37 38 50 52 33 44 37 72 47 20"},
    {"Luk", 24895, "80 52 38 44 39 49 50 56 62 42 54 59 35 35 32 31 37 43 48 47 38 71 56 53"},
    {"Joh", 26046, "51 25 36 54 47 71 53 59 41 42 57 50 38 31 27 33 26 40 42 31 25"},
    {"Act", 26925, "26 47 26 37 42 15 60 40 43 48 30 25 52 28 41 40 34 28 41 38 40 30 35 27 27 32 44 31"},
    {"Rom", 27932, "32 29 31 25 21 23 25 39 33 21 36 21 14 23 33 27"},
    {"1Co", 28365, "31 16 23 21 13 20 40 13 27 33 34 31 13 40 58 24"},
    {"2Co", 28802, "24 17 18 18 21 18 16 24 15 18 33 21 14"},
    {"Gal", 29059, "24 21 29 31 26 18"},
    {"Eph", 29208, "23 22 21 32 33 24"},
    {"Phi", 29363, "30 30 21 23"},
    {"Col", 29467, "29 23 25 18"},
    {"1Th", 29562, "10 20 13 18 28"},
    {"2Th", 29651, "12 17 18"},
    {"1Ti", 29698, "20 15 16 16 25 21"},
    {"2Ti", 29811, "18 26 17 22"},
    {"Tit", 29894, "16 15 15"},
    {"Phm", 29940, "25"},
    {"Heb", 29965, "14 18 19 16 14 20 28 13 28 39 40 29 25"},
    {"Jam", 30268, "27 26 18 17 20"},
    {"1Pe", 30376, "25 25 22 19 14"},
    {"2Pe", 30481, "21 22 18"},
    {"1Jo", 30542, "10 29 24 21 21"},
    {"2Jo", 30647, "13"},
    {"3Jo", 30660, "14"},
    {"Jud", 30674, "25"},
    {"Rev", 30699, "20 29 22 11 14 17 17 13 21 11 19 17 18 20 8 21 18 24 21 15 27 21"},
};

// A parsed row: the same fields, with the chapter counts as numbers.
struct Book {
  std::string abbreviation;
  int first;
  std::vector<int> chapters;
};

// Each row's counts are read with a string stream. Reading stops at the first thing that is not a
// number, so a malformed entry would shorten the book; the totals test below would catch that.
std::vector<Book> Books() {
  std::vector<Book> books;
  for (const BookRow& row : kBookRows) {
    Book book{row.abbreviation, row.first, {}};
    std::istringstream counts(row.chapters);
    for (int count; counts >> count;) book.chapters.push_back(count);
    books.push_back(book);
  }
  return books;
}

// Verse number to reference: the last book whose first verse number is at
// most n, then its chapters in turn until the verse falls within one.
std::string ReferenceOf(const std::vector<Book>& books, int n) {
  // This steps forward while the next book starts at or before n, so it finds the last such book.
  // It relies on the rows being sorted by first number.
  std::size_t b = 0;
  while (b + 1 < books.size() && books[b + 1].first <= n) ++b;
  // k is the verse's 1-based position within the book. For n = 313, k = 313.
  int k = n - books[b].first + 1;
  std::size_t chapter = 0;
  while (k > books[b].chapters[chapter]) k -= books[b].chapters[chapter++];
  // chapter is a zero-based index, so one is added.
  return books[b].abbreviation + " " + std::to_string(chapter + 1) + ":" + std::to_string(k);
}

// Reference to verse number, or 0 when the text names no verse of the tables.
int NumberOf(const std::vector<Book>& books, const std::string& reference) {
  const std::size_t space = reference.find(' ');
  const std::size_t colon = reference.find(':');
  // The space must sit at index 3, after a three-letter abbreviation, and a colon must be present.
  // "Gen1:1" and "Genesis 1:1" both give 0.
  if (space != 3 || colon == std::string::npos) return 0;
  // Only non-empty digit strings without a leading zero are accepted; anything else becomes 0. The
  // range checks then reject it, so "Gen 01:1" and "Gen 1:" give 0.
  auto decimal = [](const std::string& digits) {
    const bool plain = !digits.empty() && digits[0] != '0' &&
                       digits.find_first_not_of("0123456789") == std::string::npos;
    return plain ? std::atoi(digits.c_str()) : 0;
  };
  const int chapter = decimal(reference.substr(space + 1, colon - space - 1));
  const int verse = decimal(reference.substr(colon + 1));
  // An abbreviation matching no book falls through to the final return 0.
  for (const Book& book : books) {
    if (book.abbreviation != reference.substr(0, 3)) continue;
    // Bounds come from the chapter table, so "Psa 119:177" gives 0 because that chapter has 176
    // verses.
    if (chapter < 1 || chapter > int(book.chapters.size())) return 0;
    if (verse < 1 || verse > book.chapters[chapter - 1]) return 0;
    // The number is the book's first verse, plus all earlier chapters, plus verse minus 1. "Psa
    // 119:100" gives 13941 + 1959 + 99 = 15999.
    int n = book.first;
    for (int h = 1; h < chapter; ++h) n += book.chapters[h - 1];
    return n + verse - 1;
  }
  return 0;
}

// The book table must tile the verse numbers exactly, with no gaps or overlaps.
TEST(BookTables, BooksFollowOneAnotherToTheLastVerse) {
  const std::vector<Book> books = Books();
  ASSERT_EQ(books.size(), 66u);
  // next is the verse number that should open the following book.
  int next = 1, chapters = 0;
  for (const Book& book : books) {
    EXPECT_EQ(book.first, next) << book.abbreviation;
    for (const int count : book.chapters) next += count;
    chapters += int(book.chapters.size());
  }
  // The last book ends exactly on the table's last verse.
  EXPECT_EQ(next - 1, VerseCount);
  EXPECT_EQ(chapters, 1189);
}

// Each record's reference must match the one computed from the book table and lead back to the
// same number, so both directions are checked against each other.
TEST_F(References, EveryVerseNumberGivesItsReferenceAndBack) {
  const std::vector<Book> books = Books();
  // This is a histogram of reference lengths. min keeps an unexpectedly long reference inside the
  // array at index 11.
  std::array<int, 12> lengths{};
  for (int n = 1; n <= VerseCount; ++n) {
    const std::string reference = Reference(n);
    ASSERT_EQ(reference, ReferenceOf(books, n)) << n;
    ASSERT_EQ(NumberOf(books, reference), n) << reference;
    ++lengths[std::min<std::size_t>(reference.size(), 11)];
  }
  // No reference is shorter than 7 ("Gen 1:1") or longer than 11 ("Psa 119:176").
  EXPECT_EQ(lengths, (std::array<int, 12>{0, 0, 0, 0, 0, 0, 0, 3972, 13540, 13093, 420, 77}));
}

TEST_F(References, TellingVerses) {
  // These cases sit on boundaries: first and last verses of books, one-chapter books such as Oba,
  // Phm, 3Jo and Jud, and the longest chapter, Psalm 119.
  const std::pair<int, const char*> tellings[] = {
      {1, "Gen 1:1"},         {313, "Gen 12:14"},     {1533, "Gen 50:26"},    {1534, "Exo 1:1"},
      {9718, "2Ki 7:10"},     {12827, "Est 8:9"},     {15869, "Psa 117:1"},   {15870, "Psa 117:2"},
      {15900, "Psa 119:1"},   {15999, "Psa 119:100"}, {16075, "Psa 119:176"}, {16401, "Psa 150:6"},
      {19633, "Jer 28:14"},   {22512, "Oba 1:1"},     {23145, "Mal 4:6"},     {23146, "Mat 1:1"},
      {25349, "Luk 9:47"},    {26559, "Joh 11:35"},   {29964, "Phm 1:25"},    {30673, "3Jo 1:14"},
      {30698, "Jud 1:25"},    {31102, "Rev 22:21"},
  };
  for (const auto& [n, reference] : tellings) EXPECT_EQ(Reference(n), reference) << n;
}

}  // namespace
