#include "numeric/cHugeIntIOS.h"

namespace cHugeIntIOS {

void Initialization() {}
void Finalization() {}

}  // namespace cHugeIntIOS
