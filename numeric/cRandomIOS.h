#pragma once
// Unit cRandomIOS.

namespace cRandomIOS {

void Initialization();
void Finalization();

}  // namespace cRandomIOS
