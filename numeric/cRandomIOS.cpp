#include "numeric/cRandomIOS.h"

namespace cRandomIOS {

void Initialization() {}
void Finalization() {}

}  // namespace cRandomIOS
