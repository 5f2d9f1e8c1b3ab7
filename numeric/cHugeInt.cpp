/*
 * Start-up and shutdown hooks of this unit; neither does anything.
 */
#include "numeric/cHugeInt.h"

namespace cHugeInt {

void Initialization() {}
void Finalization() {}

}  // namespace cHugeInt
