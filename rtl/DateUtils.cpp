/*
 * Converts between the runtime's floating date-times, calendar fields and millisecond time stamps,
 * using the std::chrono civil calendar with 1899-12-30 as day 0. Now, Date and Time read whatever
 * function currentClock holds, and SetLocalClock replaces it. DecodeDate, DecodeTime and
 * MilliSecondsBetween all pass through DateTimeToTimeStamp, so each of them rounds to the
 * millisecond and checks the range in the same way.
 */
#include "rtl/DateUtils.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "rtl/Exceptions.h"

namespace rtl {

namespace {

using std::chrono::sys_days;

constexpr std::int64_t kMSecsPerDay = 86400000;
// Day 0 of a TDateTime.
constexpr sys_days kEpoch = std::chrono::year{1899} / std::chrono::December / 30;
// Both bounds are inclusive in DateTimeToTimeStamp, and kFirstDay is negative because 0001-01-01
// comes before the epoch.
constexpr std::int32_t kFirstDay = (sys_days{std::chrono::year{1} / 1 / 1} - kEpoch).count();
constexpr std::int32_t kLastDay = (sys_days{std::chrono::year{9999} / 12 / 31} - kEpoch).count();
// TTimeStamp.Date of day 0: 0001-01-01 is day 1 of a time stamp.
constexpr std::int32_t kDateDelta = 1 - kFirstDay;
// 0001-01-01 lies 693593 days before the epoch, so kFirstDay is -693593 and the delta is 693594.
static_assert(kDateDelta == 693594);

// Process-wide: a clock set here serves every later call of Now, Date and Time.
LocalClock currentClock = SystemClock;

std::int64_t MilliSecondsOf(TDateTime dateTime) {
  const TTimeStamp stamp = DateTimeToTimeStamp(dateTime);
  // The count is kept in 64 bits because about 3.65 million days times 86400000 ms is far past the
  // 32-bit range.
  return std::int64_t{stamp.Date} * kMSecsPerDay + stamp.Time;
}

}  // namespace

TDateTime SystemClock() {
  using namespace std::chrono;
  const auto now = floor<milliseconds>(system_clock::now());
  // The time is split into whole seconds for localtime_r, and the millisecond remainder becomes
  // the last field.
  const auto whole = floor<seconds>(now);
  const std::time_t time = system_clock::to_time_t(whole);
  std::tm local{};
  localtime_r(&time, &local);
  // A time zone that counts leap seconds reports second 60; it is held at 59.
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        std::min(local.tm_sec, 59), (now - whole).count());
}

void SetLocalClock(LocalClock clock) { currentClock = clock; }

TDateTime Now() { return currentClock(); }

// Subtracting the delta turns the stamp's day count back into a whole date-time, which carries the
// millisecond rounding: 23:59:59.9996 yields the next day.
TDateTime Date() { return DateTimeToTimeStamp(Now()).Date - kDateDelta; }

TDateTime Time() { return DateTimeToTimeStamp(Now()).Time / static_cast<double>(kMSecsPerDay); }

TDateTime EncodeDateTime(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour,
                         std::uint16_t minute, std::uint16_t second, std::uint16_t millisecond) {
  // The year is checked first, because year_month_day accepts years outside the runtime's 1..9999.
  if (year < 1 || year > 9999) throw EConvertError(u"Invalid argument to date encode");
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                         std::chrono::day{day}};
  if (!date.ok()) throw EConvertError(u"Invalid argument to date encode");
  if (hour > 23 || minute > 59 || second > 59 || millisecond > 999) {
    throw EConvertError(u"Invalid argument to time encode");
  }
  const double days = (sys_days{date} - kEpoch).count();
  // The sum stays within int, since it is at most 86399999.
  const double time = (((hour * 60 + minute) * 60 + second) * 1000 + millisecond) / static_cast<double>(kMSecsPerDay);
  // Before the epoch the fraction is subtracted, because there the time of day is the fraction's
  // absolute value: 1899-12-29 06:00 gives -1 - 0.25 = -1.25.
  return days < 0 ? days - time : days + time;
}

TTimeStamp DateTimeToTimeStamp(TDateTime dateTime) {
  // trunc rounds toward zero, so -1.25 splits into day -1 and a quarter day, not day -2.
  const double whole = std::trunc(dateTime);
  // The test is written as a negated conjunction so that NaN, which fails both comparisons, is
  // rejected too.
  if (!(whole >= kFirstDay && whole <= kLastDay)) throw EConvertError(u"Invalid date/time");
  std::int32_t day = static_cast<std::int32_t>(whole);
  // The absolute value is taken because a negative date-time holds its time of day as a negative
  // fraction.
  std::int64_t milliseconds = std::llround(std::abs(dateTime - whole) * kMSecsPerDay);
  // A fraction that rounds to a whole day becomes midnight of the following day: 5.9999999999
  // gives 86400000 ms, so the result is day 6 at time 0.
  if (milliseconds == kMSecsPerDay) {
    milliseconds = 0;
    ++day;
  }
  return {static_cast<std::int32_t>(milliseconds), day + kDateDelta};
}

std::int64_t MilliSecondsBetween(TDateTime now, TDateTime then) {
  const std::int64_t difference = MilliSecondsOf(now) - MilliSecondsOf(then);
  return difference < 0 ? -difference : difference;
}

void DecodeDate(TDateTime dateTime, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) {
  // The day count goes back to an offset from the epoch, and year_month_day then does the calendar
  // split.
  const std::chrono::year_month_day date{kEpoch +
                                         std::chrono::days{DateTimeToTimeStamp(dateTime).Date - kDateDelta}};
  year = static_cast<std::uint16_t>(static_cast<int>(date.year()));
  month = static_cast<std::uint16_t>(static_cast<unsigned>(date.month()));
  day = static_cast<std::uint16_t>(static_cast<unsigned>(date.day()));
}

void DecodeTime(TDateTime dateTime, std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
                std::uint16_t& millisecond) {
  const std::int32_t time = DateTimeToTimeStamp(dateTime).Time;
  // Example: 45296789 ms gives 12 h, 45296789 / 60000 % 60 = 34 min, 56 s and 789 ms.
  hour = static_cast<std::uint16_t>(time / 3600000);
  minute = static_cast<std::uint16_t>(time / 60000 % 60);
  second = static_cast<std::uint16_t>(time / 1000 % 60);
  millisecond = static_cast<std::uint16_t>(time % 1000);
}

}  // namespace rtl
