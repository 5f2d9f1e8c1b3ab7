#include "numeric/cRandom.h"

namespace cRandom {

void Initialization() {}
void Finalization() {}

}  // namespace cRandom
