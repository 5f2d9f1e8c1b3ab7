/*
 * Checks the date-time routines: encoding and decoding fields, the conversion to a time stamp,
 * rounding to the nearest millisecond with its carry into the next day, and the absolute
 * millisecond difference. It also checks that out-of-range fields and values raise EConvertError.
 * Now, Date and Time are read through a replaceable local clock: first a fixed one, then the
 * system clock under a set TZ. Each clock test puts the system clock back in TearDown.
 */
#include "rtl/DateUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "rtl/Exceptions.h"

namespace {

using rtl::TDateTime;

// Milliseconds in a day, used to turn a millisecond count into a fraction of a TDateTime day.
constexpr double kMSecsPerDay = 86400000.0;

struct Fields {
  std::uint16_t year, month, day, hour, minute, second, millisecond;
};

// Whole date-times are compared as one string, so a failure shows every field at once.
std::string Text(const Fields& f) {
  return std::to_string(f.year) + "-" + std::to_string(f.month) + "-" + std::to_string(f.day) + " " +
         std::to_string(f.hour) + ":" + std::to_string(f.minute) + ":" + std::to_string(f.second) + "." +
         std::to_string(f.millisecond);
}

TDateTime Encode(const Fields& f) {
  return rtl::EncodeDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second, f.millisecond);
}

Fields Decode(TDateTime dateTime) {
  Fields f{};
  rtl::DecodeDate(dateTime, f.year, f.month, f.day);
  rtl::DecodeTime(dateTime, f.hour, f.minute, f.second, f.millisecond);
  return f;
}

void ExpectFields(const Fields& actual, const Fields& expected, const std::string& context) {
  EXPECT_EQ(Text(actual), Text(expected)) << context;
}

TEST(DateUtils, EncodeDecodeAndTimeStampRoundTrip) {
  struct Case {
    Fields fields;
    std::int32_t stampDate;
    std::int32_t stampTime;
  };
  // Date counts days with 0001-01-01 as day 1, so 1899-12-30, the TDateTime zero, is day 693594.
  // Time is the millisecond of the day, e.g. 21600000 for 06:00.
  const Case cases[] = {
      {{1899, 12, 30, 0, 0, 0, 0}, 693594, 0},
      {{1899, 12, 29, 6, 0, 0, 0}, 693593, 21600000},
      {{1, 1, 1, 0, 0, 0, 0}, 1, 0},
      {{1600, 3, 1, 12, 0, 0, 1}, 584083, 43200001},
      {{1970, 1, 1, 0, 0, 0, 0}, 719163, 0},
      {{2000, 2, 29, 23, 59, 59, 999}, 730179, 86399999},
      {{2017, 3, 14, 15, 9, 26, 535}, 736402, 54566535},
      {{9999, 12, 31, 23, 59, 59, 999}, 3652059, 86399999},
  };
  for (const auto& c : cases) {
    const TDateTime dateTime = Encode(c.fields);
    ExpectFields(Decode(dateTime), c.fields, Text(c.fields));
    const rtl::TTimeStamp stamp = rtl::DateTimeToTimeStamp(dateTime);
    EXPECT_EQ(stamp.Date, c.stampDate) << Text(c.fields);
    EXPECT_EQ(stamp.Time, c.stampTime) << Text(c.fields);
  }
}

TEST(DateUtils, EncodedValuesCountDaysFrom1899WithTheTimeAsFraction) {
  EXPECT_EQ(Encode({1899, 12, 30, 0, 0, 0, 0}), 0.0);
  EXPECT_EQ(Encode({1970, 1, 1, 0, 0, 0, 0}), 25569.0);
  EXPECT_EQ(Encode({2017, 3, 14, 18, 0, 0, 0}), 42808.75);
  // Before 1899-12-30 the time of day is subtracted from the negative day.
  EXPECT_EQ(Encode({1899, 12, 29, 6, 0, 0, 0}), -1.25);
  // 1899-12-28 is day -2, and 18:00 adds 0.75 away from zero, giving -2.75.
  EXPECT_EQ(Encode({1899, 12, 28, 18, 0, 0, 0}), -2.75);
}

TEST(DateUtils, EncodeRejectsFieldsOutOfRange) {
  // 1900-02-29 fails because 1900 is no leap year, while 2000-02-29 is accepted elsewhere.
  // 2017-04-31 is within the general day limit of 31 but not within April's 30.
  const Fields cases[] = {
      {0, 1, 1, 0, 0, 0, 0},      {10000, 1, 1, 0, 0, 0, 0},   {2017, 0, 1, 0, 0, 0, 0},
      {2017, 13, 1, 0, 0, 0, 0},  {2017, 1, 0, 0, 0, 0, 0},    {2017, 1, 32, 0, 0, 0, 0},
      {2017, 4, 31, 0, 0, 0, 0},  {1900, 2, 29, 0, 0, 0, 0},   {2017, 2, 29, 0, 0, 0, 0},
      {2017, 1, 1, 24, 0, 0, 0},  {2017, 1, 1, 0, 60, 0, 0},   {2017, 1, 1, 0, 0, 60, 0},
      {2017, 1, 1, 0, 0, 0, 1000}, {65535, 65535, 65535, 65535, 65535, 65535, 65535},
  };
  for (const auto& f : cases) EXPECT_THROW(Encode(f), rtl::EConvertError) << Text(f);
}

TEST(DateUtils, ConversionsRoundToTheNearestMillisecond) {
  const TDateTime day = 42808;  // 2017-03-14
  struct Case {
    TDateTime dateTime;
    Fields fields;
  };
  // 0.4 ms past midnight rounds down and 0.6 ms rounds up, and 59999.7 ms rounds to 60000 and
  // carries into the minute. The end of 1899-12-29 rounds to the zero day, and the end of
  // 2017-02-28, day 42794, rounds to 2017-03-01.
  const Case cases[] = {
      {day + 0.4 / kMSecsPerDay, {2017, 3, 14, 0, 0, 0, 0}},
      {day + 0.6 / kMSecsPerDay, {2017, 3, 14, 0, 0, 0, 1}},
      {day + 1000.4 / kMSecsPerDay, {2017, 3, 14, 0, 0, 1, 0}},
      {day + 59999.7 / kMSecsPerDay, {2017, 3, 14, 0, 1, 0, 0}},
      {day + 86399998.7 / kMSecsPerDay, {2017, 3, 14, 23, 59, 59, 999}},
      // Rounding up to midnight carries into the next day, date included.
      {day + 86399999.7 / kMSecsPerDay, {2017, 3, 15, 0, 0, 0, 0}},
      {-1 - 86399999.7 / kMSecsPerDay, {1899, 12, 30, 0, 0, 0, 0}},
      {42794 + 86399999.7 / kMSecsPerDay, {2017, 3, 1, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    ExpectFields(Decode(c.dateTime), c.fields, std::to_string(c.dateTime));
    EXPECT_EQ(rtl::DateTimeToTimeStamp(c.dateTime).Time,
              ((c.fields.hour * 60 + c.fields.minute) * 60 + c.fields.second) * 1000 + c.fields.millisecond);
  }
  // The carry past midnight also raises the stamp's date from 736402 to 736403.
  EXPECT_EQ(rtl::DateTimeToTimeStamp(day + 86399999.7 / kMSecsPerDay).Date, 736403);
}

TEST(DateUtils, MilliSecondsBetweenIsTheAbsoluteDifferenceOfRoundedValues) {
  const TDateTime epoch = Encode({1970, 1, 1, 0, 0, 0, 0});
  struct Case {
    TDateTime a, b;
    std::int64_t expected;
  };
  // The full span, 315537897599999, is 3652058 days of 86400000 ms plus 86399999 ms.
  const Case cases[] = {
      {epoch, epoch, 0},
      {Encode({1970, 1, 1, 0, 0, 0, 1}), epoch, 1},
      {Encode({1969, 12, 31, 23, 59, 59, 999}), epoch, 1},
      {Encode({2017, 1, 1, 0, 0, 0, 0}), epoch, 1483228800000},
      {Encode({2017, 3, 14, 15, 9, 26, 535}), epoch, 1489504166535},
      // Across 1899-12-30, where the values change their layout.
      {Encode({1899, 12, 29, 6, 0, 0, 0}), Encode({1899, 12, 30, 6, 0, 0, 0}), 86400000},
      {Encode({1, 1, 1, 0, 0, 0, 0}), Encode({9999, 12, 31, 23, 59, 59, 999}), 315537897599999},
      // 0.4 ms rounds to 0 and 0.6 ms to 1, although they lie 0.2 ms apart.
      {epoch + 0.4 / kMSecsPerDay, epoch + 0.6 / kMSecsPerDay, 1},
  };
  for (const auto& c : cases) {
    // Each pair is checked in both orders, since the result is an absolute difference.
    EXPECT_EQ(rtl::MilliSecondsBetween(c.a, c.b), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(rtl::MilliSecondsBetween(c.b, c.a), c.expected) << c.b << " " << c.a;
  }
}

TEST(DateUtils, ValuesThatAreNoDateTimeRaiseConvertError) {
  // 2958466 is the day after 9999-12-31, since 3652059 - 693594 = 2958465. -693594 is the day
  // before 0001-01-01, since 1 - 693594 = -693593. Both lie just outside the range.
  const TDateTime cases[] = {
      std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(), 1e300, -1e300, 2958466.0, -693594.0,
  };
  std::uint16_t a, b, c, d;
  for (const TDateTime bad : cases) {
    EXPECT_THROW(rtl::DateTimeToTimeStamp(bad), rtl::EConvertError) << bad;
    EXPECT_THROW(rtl::MilliSecondsBetween(bad, 0), rtl::EConvertError) << bad;
    EXPECT_THROW(rtl::DecodeDate(bad, a, b, c), rtl::EConvertError) << bad;
    EXPECT_THROW(rtl::DecodeTime(bad, a, b, c, d), rtl::EConvertError) << bad;
  }
}

// FixedClock reads this on every call; each case sets it before reading Now, Date and Time.
TDateTime fixedNow = 0;
TDateTime FixedClock() { return fixedNow; }

class LocalClock : public ::testing::Test {
 protected:
  void TearDown() override { rtl::SetLocalClock(rtl::SystemClock); }
};

TEST_F(LocalClock, NowDateAndTimeReadTheClockSource) {
  rtl::SetLocalClock(FixedClock);
  struct Case {
    Fields fields;
    TDateTime date;
    double milliseconds;
  };
  // Before 1899-12-30 Date is the whole negative day and Time stays positive: -1.25 gives Date -1
  // and Time 0.25, that is 21600000 ms.
  const Case cases[] = {
      {{2017, 3, 14, 15, 9, 26, 535}, 42808, 54566535},
      {{1970, 1, 1, 0, 0, 0, 0}, 25569, 0},
      {{1899, 12, 29, 6, 0, 0, 0}, -1, 21600000},
  };
  for (const auto& c : cases) {
    fixedNow = Encode(c.fields);
    EXPECT_EQ(rtl::Now(), fixedNow) << Text(c.fields);
    EXPECT_EQ(rtl::Date(), c.date) << Text(c.fields);
    EXPECT_EQ(rtl::Time(), c.milliseconds / kMSecsPerDay) << Text(c.fields);
  }
}

// The system clock as UTC, from an independent reading.
TDateTime UtcNow() {
  // time and gmtime_r give whole seconds in UTC, so the milliseconds are 0.
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return rtl::EncodeDateTime(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, 0);
}

TEST_F(LocalClock, TheSystemClockAppliesTheLocalTimeZoneToTheWholeMillisecond) {
  const char* saved = std::getenv("TZ");
  const std::string previous = saved ? saved : "";
  setenv("TZ", "XYZ-3", 1);  // three hours east of UTC
  tzset();
  const TDateTime local = rtl::Now();
  const TDateTime utc = UtcNow();
  // TZ is restored before the checks, so a failing expectation never leaves the process in the
  // test's zone.
  if (saved) {
    setenv("TZ", previous.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();

  // The bound is 2000 ms because UtcNow drops the fraction of a second and is read after Now. The
  // two can differ by up to a second plus the time between the readings.
  EXPECT_LT(rtl::MilliSecondsBetween(local, utc + 3.0 / 24), 2000);
  // Decoding and encoding again gives back the same value, so Now lies on a whole millisecond.
  EXPECT_EQ(Encode(Decode(local)), local);
}

}  // namespace
