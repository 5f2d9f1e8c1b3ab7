#pragma once
// A suite fixture that fills the verse table before its tests and releases it
// after them, and reads a verse as the lookup does: the three pieces joined
// into the record, cut at its first two semicolons into number, reference
// and text. The table is ASCII, so the fields are compared as narrow strings.
#include <gtest/gtest.h>

#include <string>

#include "data/verses/DataSet.h"
#include "rtl/UnicodeString.h"

class VerseTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DataSet::Initialization(); }
  static void TearDownTestSuite() { DataSet::Finalization(); }

  static rtl::UnicodeString JoinedRecord(int n) {
    return DataSet::VersePart1[n] + DataSet::VersePart2[n] + DataSet::VersePart3[n];
  }

  struct Fields {
    std::string number;
    std::string reference;
    std::string text;
  };

  // The cut of the lookup: with p1 the first ';' and p2 the first ';' at
  // least two characters further on, the fields stand between the quotes.
  static Fields Cut(const std::string& record) {
    const std::size_t p1 = record.find(';');
    const std::size_t p2 = record.find(';', p1 + 2);
    return {record.substr(1, p1 - 2), record.substr(p1 + 2, p2 - p1 - 3),
            record.substr(p2 + 2, record.size() - p2 - 3)};
  }

  static std::string Record(int n) { return rtl::ToUtf8(JoinedRecord(n)); }
  static std::string Reference(int n) { return Cut(Record(n)).reference; }
  static std::string Text(int n) { return Cut(Record(n)).text; }
};
