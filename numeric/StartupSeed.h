#pragma once
// The body of a random-number unit: two linear congruential steps, two
// readings of the local clock, and a pair of seed words filled once from the
// clock at start-up. Each unit is one instance of StartupSeedUnit, named by a
// tag of its own, so that it has its own routines and its own pair.
#include <cstdint>

#include "rtl/DateUtils.h"

namespace numeric {

// The seed words of a unit. Both are 0 from program load until the unit's
// InitStartupSeed fills them.
struct SeedPair {
  std::uint32_t First;
  std::uint32_t Second;

  bool operator==(const SeedPair&) const = default;
};

// StartingValue is the low half of the start-up state before the clock is
// mixed in; the units use 0.
template <typename UnitTag, std::uint32_t StartingValue = 0>
struct StartupSeedUnit {
  static inline SeedPair StartupSeed{};

  // (29943829 x s - 1) mod 2^32.
  static std::uint32_t lcRandom1(std::uint32_t s) {
    return static_cast<std::uint32_t>(std::uint64_t{s} * 29943829u - 1u);
  }

  // (69069 x s + 1) mod 2^32.
  static std::uint32_t lcRandom2(std::uint32_t s) {
    return static_cast<std::uint32_t>(std::uint64_t{s} * 69069u + 1u);
  }

  // 1000001 x m, where m is the whole milliseconds between now and
  // 1970-01-01 00:00:00.000, both local wall-clock times: a counter in steps
  // of one millisecond, every value a multiple of 1000001. It fits for dates
  // within 292 years of 1970; further away it wraps modulo 2^64.
  static std::int64_t GetHighPrecisionCounter() {
    const std::uint64_t m = rtl::MilliSecondsBetween(rtl::Now(), rtl::EncodeDateTime(1970, 1, 1, 0, 0, 0, 0));
    return static_cast<std::int64_t>(m * 1000000u + m);
  }

  // The milliseconds since local midnight, 0..86399999.
  static std::uint32_t GetTick() { return rtl::DateTimeToTimeStamp(rtl::Now()).Time; }

  // The 64-bit start-up state: the starting value, the counter, the tick, the
  // fields of the time of day and those of the date, combined by exclusive-or,
  // each read from the clock on its own, in this order. Only the counter
  // reaches the high half.
  static std::uint64_t RandomState() {
    std::uint64_t s = StartingValue;
    s ^= static_cast<std::uint64_t>(GetHighPrecisionCounter());
    s ^= GetTick();
    std::uint16_t hour, minute, second, millisecond;
    rtl::DecodeTime(rtl::Time(), hour, minute, second, millisecond);
    s ^= hour;
    s ^= std::uint64_t{minute} << 8;
    s ^= std::uint64_t{millisecond} << 16;
    s ^= std::uint64_t{second} << 24;
    std::uint16_t year, month, day;
    rtl::DecodeDate(rtl::Date(), year, month, day);
    s ^= year;
    s ^= std::uint64_t{month} << 16;
    s ^= std::uint64_t{day} << 24;
    return s;
  }

  // The low half of the start-up state stepped by lcRandom1, the high half
  // stepped by lcRandom2.
  static void InitStartupSeed() {
    const std::uint64_t state = RandomState();
    StartupSeed.First = lcRandom1(static_cast<std::uint32_t>(state));
    StartupSeed.Second = lcRandom2(static_cast<std::uint32_t>(state >> 32));
  }
};

}  // namespace numeric
