/*
 * Checks rtl::Table, which is indexed from 1 to its size and whose unassigned entries read as
 * default values.
 */
#include "rtl/Table.h"

#include <gtest/gtest.h>

#include "rtl/UnicodeString.h"

namespace {

TEST(Table, IsIndexedFromOneToCount) {
  rtl::Table<rtl::UnicodeString, 3> table;
  table[1] = u"a";
  table[3] = u"c";
  EXPECT_EQ(table[1], u"a");
  EXPECT_EQ(table[2], u"");
  EXPECT_EQ(table[3], u"c");
}

TEST(Table, IndexOutsideRaisesRangeCheckError) {
  rtl::Table<int, 3> table;
  // Both ends of the range and the int32 extremes raise ERangeError.
  for (std::int32_t index : {0, -1, 4, INT32_MIN, INT32_MAX}) {
    try {
      table[index] = 1;
      ADD_FAILURE() << index;
    } catch (const rtl::ERangeError& e) {
      EXPECT_EQ(e.Message(), u"Range check error");
    }
  }
}

}  // namespace
