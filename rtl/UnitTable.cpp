/*
 * Runs the unit initialisations in order. On any exception it finalises the units already started,
 * in reverse, and then rethrows.
 */
#include "rtl/UnitTable.h"

namespace rtl {

void UnitTable::InitializeUnits() {
  try {
    while (started_ < units_.size()) {
      // started_ advances before the call, so a unit whose initialisation throws is finalised as
      // well.
      const UnitEntry& unit = units_[started_++];
      if (unit.Initialization) unit.Initialization();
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
