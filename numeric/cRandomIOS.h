#pragma once
// Unit cRandomIOS: a pair of seed words filled from the clock when the unit starts,
// the second unit in the program's start-up order. Its routines and its pair
// are its own instance of numeric::StartupSeedUnit.
#include "numeric/StartupSeed.h"

namespace cRandomIOS {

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

}  // namespace cRandomIOS
