/*
 * Checks both random units' startup-seed routines against fixed results. The two generator steps
 * are tested on edge seeds. Then the scripted clock stands in for the system clock, and the tests
 * check the counter and tick read from a local date-time, the state built from them, and the pair
 * that InitStartupSeed stores in StartupSeed. Most cases run over kUnits, so the two units must
 * give the same values. Play sets the script before the readings, and the fixture's TearDown puts
 * the system clock back.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "numeric/cRandom.h"
#include "numeric/cRandomIOS.h"
#include "tests/numeric/random/ScriptedClock.h"

namespace {

using numeric::SeedPair;
using rtl::EncodeDateTime;

// The routines of one unit, as the unit names them.
struct UnitRoutines {
  const char* name;
  std::uint32_t (*lcRandom1)(std::uint32_t);
  std::uint32_t (*lcRandom2)(std::uint32_t);
  std::int64_t (*GetHighPrecisionCounter)();
  std::uint32_t (*GetTick)();
  std::uint64_t (*RandomState)();
  void (*InitStartupSeed)();
  // A reference to the unit's own global, so a write by InitStartupSeed is seen through this
  // table.
  SeedPair& StartupSeed;
};

const UnitRoutines kUnits[] = {
    {"cRandomIOS", cRandomIOS::lcRandom1, cRandomIOS::lcRandom2, cRandomIOS::GetHighPrecisionCounter,
     cRandomIOS::GetTick, cRandomIOS::RandomState, cRandomIOS::InitStartupSeed, cRandomIOS::StartupSeed},
    {"cRandom", cRandom::lcRandom1, cRandom::lcRandom2, cRandom::GetHighPrecisionCounter, cRandom::GetTick,
     cRandom::RandomState, cRandom::InitStartupSeed, cRandom::StartupSeed},
};

TEST(GeneratorSteps, WrapModulo2To32) {
  struct Case {
    std::uint32_t seed, first, second;
  };
  // Seeds 0, 2^31 and 2^32 - 1 sit at the edges of the 32-bit range, where each step's result must
  // wrap modulo 2^32.
  const Case cases[] = {
      {0, 4294967295u, 1},
      {1, 29943828, 69070},
      {2147483648u, 2147483647, 2147483649u},
      {4294967295u, 4265023466u, 4294898228u},
  };
  for (const auto& unit : kUnits) {
    for (const auto& c : cases) {
      EXPECT_EQ(unit.lcRandom1(c.seed), c.first) << unit.name << " " << c.seed;
      EXPECT_EQ(unit.lcRandom2(c.seed), c.second) << unit.name << " " << c.seed;
    }
  }
}

class ScriptedClock : public ::testing::Test {
 protected:
  // Restores the system clock even when a case fails, so later tests never read a stale script.
  void TearDown() override { scripted_clock::Stop(); }
};

TEST_F(ScriptedClock, CounterAndTickAtFixedLocalDateTimes) {
  struct Case {
    rtl::TDateTime now;
    std::int64_t counter;
    std::uint32_t tick;
  };
  // Here the counter equals the milliseconds from 1970-01-01, taken as an absolute difference,
  // times 1000001. One ms on either side of 1970 gives 1000001, and the 1483228800000 ms to 2017
  // give 1483230283228800000. The tick is the millisecond of the day, e.g. 86399999 at
  // 23:59:59.999.
  const Case cases[] = {
      {EncodeDateTime(1970, 1, 1, 0, 0, 0, 0), 0, 0},
      {EncodeDateTime(1970, 1, 1, 0, 0, 0, 1), 1000001, 1},
      {EncodeDateTime(1969, 12, 31, 23, 59, 59, 999), 1000001, 86399999},
      {EncodeDateTime(2017, 1, 1, 0, 0, 0, 0), 1483230283228800000, 0},
      {EncodeDateTime(2017, 3, 14, 12, 34, 56, 789), 1489496386283896789, 45296789},
      // More than 292 years from 1970 the counter wraps modulo 2^64.
      {EncodeDateTime(2500, 1, 1, 0, 0, 0, 0), -1721501748483951616, 0},
  };
  for (const auto& unit : kUnits) {
    for (const auto& c : cases) {
      scripted_clock::Play({c.now});
      EXPECT_EQ(unit.GetHighPrecisionCounter(), c.counter) << unit.name << " " << c.now;
      EXPECT_EQ(unit.GetTick(), c.tick) << unit.name << " " << c.now;
    }
  }
}

TEST_F(ScriptedClock, WorkedExampleTermByTerm) {
  scripted_clock::Play({EncodeDateTime(2017, 3, 14, 15, 9, 26, 535)});
  std::uint16_t hour, minute, second, millisecond, year, month, day;
  // Reads the scripted moment back through Time and Date, so the terms are known before the seed
  // is checked.
  rtl::DecodeTime(rtl::Time(), hour, minute, second, millisecond);
  rtl::DecodeDate(rtl::Date(), year, month, day);
  EXPECT_EQ(hour, 15);
  EXPECT_EQ(minute, 9);
  EXPECT_EQ(second, 26);
  EXPECT_EQ(millisecond, 535);
  EXPECT_EQ(year, 2017);
  EXPECT_EQ(month, 3);
  EXPECT_EQ(day, 14);
  for (const auto& unit : kUnits) {
    // This is 1489504166535 ms from 1970 times 1000001. The tick 54566535 is 15:09:26.535 as
    // milliseconds of the day.
    EXPECT_EQ(unit.GetHighPrecisionCounter(), 1489505656039166535) << unit.name;
    EXPECT_EQ(unit.GetTick(), 54566535u) << unit.name;
    EXPECT_EQ(unit.RandomState(), 1489505655691854382u) << unit.name;
    unit.InitStartupSeed();
    EXPECT_EQ(unit.StartupSeed, (SeedPair{1028890053, 273406849})) << unit.name;
  }
}

TEST_F(ScriptedClock, AllOnesStartingValueChangesTheLowHalfOnly) {
  using AllOnes = numeric::StartupSeedUnit<struct AllOnesTag, 0xFFFFFFFF>;
  scripted_clock::Play({EncodeDateTime(2017, 3, 14, 15, 9, 26, 535)});
  EXPECT_EQ(AllOnes::RandomState(), (std::uint64_t{346802560} << 32) | 1972190673u);
  AllOnes::InitStartupSeed();
  // The second member, 273406849, is the same as the default units' at this moment; only the first
  // one differs.
  EXPECT_EQ(AllOnes::StartupSeed, (SeedPair{3236133412u, 273406849}));
}

TEST_F(ScriptedClock, At1970OnlyTheDateRemains) {
  for (const auto& unit : kUnits) {
    scripted_clock::Play({EncodeDateTime(1970, 1, 1, 0, 0, 0, 0)});
    // At 1970-01-01 00:00 the counter and the tick are both 0, so the state rests on the date
    // alone.
    EXPECT_EQ(unit.RandomState(), 16844722u) << unit.name;
    unit.InitStartupSeed();
    EXPECT_EQ(unit.StartupSeed, (SeedPair{3105812889u, 1})) << unit.name;
  }
}

// The counter, the tick, the time and the date are four readings in this
// order; here midnight passes before the date is read, and the state mixes
// the time of one day with the date of the next.
TEST_F(ScriptedClock, EachTermReadsTheClockOnItsOwnInOrder) {
  for (const auto& unit : kUnits) {
    scripted_clock::Play({EncodeDateTime(2017, 3, 14, 23, 59, 59, 998), EncodeDateTime(2017, 3, 14, 23, 59, 59, 999),
                     EncodeDateTime(2017, 3, 14, 23, 59, 59, 999), EncodeDateTime(2017, 3, 15, 0, 0, 0, 0)});
    unit.InitStartupSeed();
    // InitStartupSeed makes exactly four readings; a fifth would read the last script entry again.
    EXPECT_EQ(scripted_clock::readings, 4u) << unit.name;
    EXPECT_EQ(unit.StartupSeed, (SeedPair{1770589634, 785346277})) << unit.name;
  }
}

}  // namespace
