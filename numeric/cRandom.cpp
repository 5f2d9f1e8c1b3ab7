/*
 * Start-up fills this unit's seed pair from the clock.
 */
#include "numeric/cRandom.h"

namespace cRandom {

void Initialization() { InitStartupSeed(); }
void Finalization() {}

}  // namespace cRandom
