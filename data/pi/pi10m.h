#pragma once
// Unit pi10m.

namespace pi10m {

void Initialization();
void Finalization();

}  // namespace pi10m
