#pragma once
// Unit cHugeInt: it holds its place in the start-up order and nothing else.

namespace cHugeInt {

void Initialization();
void Finalization();

}  // namespace cHugeInt
