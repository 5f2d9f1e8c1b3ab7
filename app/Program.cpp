#include "app/Program.h"

#include <cstdio>
#include <exception>

#include "app/Tessaloom.h"

namespace Kestrane {

int RunProgram(std::vector<rtl::UnitEntry> units) {
  rtl::UnitTable table(std::move(units));
  try {
    table.InitializeUnits();
    ui::Application.Initialize();
    ui::Application.CreateForm(Tessaloom::Form1);
    ui::Application.Run();
  } catch (const std::exception& failure) {
    // The runtime's halt after a failed start: what started is finalised.
    table.FinalizeUnits();
    std::fprintf(stderr, "Kestrane: start-up failed: %s\n", failure.what());
    return 1;
  }
  table.FinalizeUnits();
  return 0;
}

}  // namespace Kestrane
