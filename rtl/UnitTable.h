#pragma once
// The program's units in their order of initialisation. Initialisations run
// forward; finalisations run backward and only for the units that started.
// When an initialisation fails, the units already started are finalised in
// reverse and the failure goes on to the caller.
#include <cstddef>
#include <vector>

namespace rtl {

struct UnitEntry {
  void (*Initialization)();
  void (*Finalization)();
};

class UnitTable {
 public:
  explicit UnitTable(std::vector<UnitEntry> units) : units_(std::move(units)) {}
  UnitTable(const UnitTable&) = delete;
  UnitTable& operator=(const UnitTable&) = delete;

  void InitializeUnits();
  void FinalizeUnits() noexcept;

 private:
  std::vector<UnitEntry> units_;
  std::size_t started_ = 0;  // units_[0 .. started_) have been initialised
};

}  // namespace rtl
