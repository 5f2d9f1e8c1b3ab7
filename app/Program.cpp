#include "app/Program.h"

#include <exception>

#include "app/Tessaloom.h"
#include "rtl/Exceptions.h"

namespace Kestrane {

int RunProgram(std::span<const rtl::UnitEntry> units) {
  rtl::UnitTable table(units);
  bool running = false;  // Run has been called
  try {
    table.InitializeUnits();
    ui::Application.Initialize();
    ui::Application.CreateForm(Tessaloom::Form1);
    running = true;
    ui::Application.Run();
  } catch (const std::exception&) {
    // The runtime's halt after a failed start, or after an error that Qt's
    // own code raised out of the running event loop: what started is
    // finalised, then the runtime's error is reported, with nothing taken
    // from a heap that may still be exhausted.
    table.FinalizeUnits();
    const bool inTheLoop = running && ui::Application.EventLoopStarted();
    rtl::WriteErrorLine({inTheLoop ? "Kestrane: halted: " : "Kestrane: start-up failed: ", rtl::CurrentError().what()});
    return 1;
  }
  table.FinalizeUnits();
  return 0;
}

}  // namespace Kestrane
