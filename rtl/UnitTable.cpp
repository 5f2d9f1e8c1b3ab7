#include "rtl/UnitTable.h"

namespace rtl {

void UnitTable::InitializeUnits() {
  try {
    while (started_ < units_.size()) {
      if (units_[started_].Initialization) units_[started_].Initialization();
      ++started_;
    }
  } catch (...) {
    FinalizeUnits();
    throw;
  }
}

void UnitTable::FinalizeUnits() noexcept {
  while (started_ > 0) {
    --started_;
    if (units_[started_].Finalization) units_[started_].Finalization();
  }
}

}  // namespace rtl
