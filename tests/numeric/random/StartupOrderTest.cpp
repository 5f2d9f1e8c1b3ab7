#include <gtest/gtest.h>

#include <vector>

#include "numeric/cRandom.h"
#include "numeric/cRandomIOS.h"
#include "rtl/UnitTable.h"
#include "tests/numeric/random/ScriptedClock.h"

namespace {

using numeric::SeedPair;

struct Seeds {
  SeedPair ios, plain;
  bool operator==(const Seeds&) const = default;
};

std::vector<Seeds> seen;

// Stands in for the program's other units: records both pairs at its place.
void Probe() { seen.push_back({cRandomIOS::StartupSeed, cRandom::StartupSeed}); }

// Stands in for DataSet, and moves the clock before cRandom starts.
void ProbeAndMoveTheClock() {
  Probe();
  scripted_clock::Play({rtl::EncodeDateTime(1970, 1, 1, 0, 0, 0, 0)});
}

TEST(StartupOrder, EachPairIsSeededOnceAtItsPlace) {
  scripted_clock::Play({rtl::EncodeDateTime(2017, 3, 14, 15, 9, 26, 535)});
  const rtl::UnitEntry unitList[] = {
      {Probe, nullptr},
      {cRandomIOS::Initialization, cRandomIOS::Finalization},
      {Probe, nullptr},
      {ProbeAndMoveTheClock, nullptr},
      {Probe, nullptr},
      {cRandom::Initialization, cRandom::Finalization},
      {Probe, Probe},
  };
  rtl::UnitTable units(unitList);
  units.InitializeUnits();
  units.FinalizeUnits();
  scripted_clock::Stop();

  const SeedPair zero{0, 0};
  const SeedPair at2017{1028890053, 273406849};
  const SeedPair at1970{3105812889u, 1};
  const std::vector<Seeds> expected = {
      {zero, zero}, {at2017, zero}, {at2017, zero}, {at2017, zero}, {at2017, at1970},
      // Finalisation of cHugeInt runs first; those of the random units change nothing.
      {at2017, at1970},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ((Seeds{cRandomIOS::StartupSeed, cRandom::StartupSeed}), (Seeds{at2017, at1970}));
}

}  // namespace
