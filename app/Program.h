#pragma once
// The program's start-up and halt, apart from its entry point so that tests
// can run them with units of their own.
#include <span>

#include "rtl/UnitTable.h"

namespace Kestrane {

// Initialises the units in order, runs the application with the main form
// TForm1 in Form1, and halts: the form is destroyed when the application
// ends, then the units are finalised in reverse. Returns the exit status: 0,
// or 1 after a report on the standard error stream when an initialisation or
// the construction of the form fails ("Kestrane: start-up failed: ", and no
// window is shown), or when an error leaves the running event loop
// ("Kestrane: halted: "); then the units started so far are finalised in
// reverse. Nothing is taken from the heap
// outside the start itself, so that a heap that runs out at its first
// request still gives the report.
int RunProgram(std::span<const rtl::UnitEntry> units);

}  // namespace Kestrane
