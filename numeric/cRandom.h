#pragma once
// Unit cRandom.

namespace cRandom {

void Initialization();
void Finalization();

}  // namespace cRandom
