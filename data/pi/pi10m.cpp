#include "data/pi/pi10m.h"

namespace pi10m {

void Initialization() {}
void Finalization() {}

}  // namespace pi10m
