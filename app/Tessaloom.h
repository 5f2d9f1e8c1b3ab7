#pragma once
// Unit Tessaloom.

namespace Tessaloom {

void Initialization();
void Finalization();

}  // namespace Tessaloom
