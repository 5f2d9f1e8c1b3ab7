#pragma once
// Unit cHugeIntIOS.

namespace cHugeIntIOS {

void Initialization();
void Finalization();

}  // namespace cHugeIntIOS
