#pragma once
// Unit cRandom: a pair of seed words filled from the clock when the unit starts,
// the sixth unit in the program's start-up order. Its routines and its pair
// are its own instance of numeric::StartupSeedUnit.
#include "numeric/StartupSeed.h"

namespace cRandom {

struct UnitTag;
using Unit = numeric::StartupSeedUnit<UnitTag>;

inline constexpr auto& lcRandom1 = Unit::lcRandom1;
inline constexpr auto& lcRandom2 = Unit::lcRandom2;
inline constexpr auto& GetHighPrecisionCounter = Unit::GetHighPrecisionCounter;
inline constexpr auto& GetTick = Unit::GetTick;
inline constexpr auto& RandomState = Unit::RandomState;
inline constexpr auto& InitStartupSeed = Unit::InitStartupSeed;
inline auto& StartupSeed = Unit::StartupSeed;

// Seeds StartupSeed.
void Initialization();
// Nothing to release.
void Finalization();

}  // namespace cRandom
