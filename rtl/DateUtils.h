#pragma once
// The runtime's date and time values and the few operations on them that the
// program uses.
#include <cstdint>

namespace rtl {

// A date-time as the runtime holds it: the whole part counts days since
// 1899-12-30 and the fraction is the time of day. Before 1899-12-30 the whole
// part is negative and the time of day is the absolute value of the fraction
// (-1.25 is 1899-12-29 06:00). The date runs from 0001-01-01 to 9999-12-31.
using TDateTime = double;

// A date-time as two counts: Time, the milliseconds since midnight
// (0..86399999); Date, the days since 0001-01-01 plus one.
struct TTimeStamp {
  std::int32_t Time;
  std::int32_t Date;
};

// Where Now reads the current local date-time, to the whole millisecond.
// SystemClock is the default; tests put a fixed date-time in its place.
using LocalClock = TDateTime (*)();
// The system clock with the local time zone applied, the part below a
// millisecond dropped.
TDateTime SystemClock();
void SetLocalClock(LocalClock clock);

// The current local date and time, the date alone, the time of day alone.
TDateTime Now();
TDateTime Date();
TDateTime Time();

// The date-time of a calendar instant. A field out of its range (year
// 1..9999, a day that its month lacks, hour 24, ...) raises EConvertError.
TDateTime EncodeDateTime(std::uint16_t year, std::uint16_t month, std::uint16_t day, std::uint16_t hour,
                         std::uint16_t minute, std::uint16_t second, std::uint16_t millisecond);

// The conversions below take a date-time to the nearest millisecond first:
// one that rounds up to midnight belongs to the next day. A value that is no
// date-time (NaN, infinite, outside the years 1..9999) raises EConvertError.
TTimeStamp DateTimeToTimeStamp(TDateTime dateTime);
// The whole milliseconds between two date-times, never negative.
std::int64_t MilliSecondsBetween(TDateTime now, TDateTime then);
void DecodeDate(TDateTime dateTime, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day);
void DecodeTime(TDateTime dateTime, std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
                std::uint16_t& millisecond);

}  // namespace rtl
