#pragma once
// Unit DataSet.

namespace DataSet {

void Initialization();
void Finalization();

}  // namespace DataSet
