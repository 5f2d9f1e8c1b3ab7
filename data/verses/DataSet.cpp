#include "data/verses/DataSet.h"

namespace DataSet {

void Initialization() {}
void Finalization() {}

}  // namespace DataSet
