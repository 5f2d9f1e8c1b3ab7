/*
 * Start-up fills this unit's seed pair from the clock.
 */
#include "numeric/cRandomIOS.h"

namespace cRandomIOS {

void Initialization() { InitStartupSeed(); }
void Finalization() {}

}  // namespace cRandomIOS
