#include "app/Tessaloom.h"

namespace Tessaloom {

void Initialization() {}
void Finalization() {}

}  // namespace Tessaloom
