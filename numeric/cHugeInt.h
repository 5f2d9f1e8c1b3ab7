#pragma once
// Unit cHugeInt.

namespace cHugeInt {

void Initialization();
void Finalization();

}  // namespace cHugeInt
