#pragma once
// The program's units in their order of initialisation. Initialisations run
// forward; finalisations run backward for every unit whose initialisation
// began. When an initialisation fails, that unit and the ones before it are
// finalised in reverse (so a finalisation must cope with a partly filled
// state), and the failure goes on to the caller.
#include <cstddef>
#include <span>

namespace rtl {

struct UnitEntry {
  void (*Initialization)();
  void (*Finalization)();
};

// Walks a list of units that the caller keeps for the table's lifetime; the
// table itself takes nothing from the heap, so that a start whose heap runs
// out at once still reaches its report.
class UnitTable {
 public:
  explicit UnitTable(std::span<const UnitEntry> units) noexcept : units_(units) {}
  UnitTable(const UnitTable&) = delete;
  UnitTable& operator=(const UnitTable&) = delete;

  void InitializeUnits();
  void FinalizeUnits() noexcept;

 private:
  std::span<const UnitEntry> units_;
  std::size_t started_ = 0;  // the initialisations of units_[0 .. started_) have begun
};

}  // namespace rtl
