// Not the framework's interface: internal to ui/, it may change without notice.
#pragma once
// The framework's default exception handling. Every piece of the framework's
// code that Qt calls runs through Dispatch (ui/QtEntry_p.h names the ways
// in), so that no exception ever reaches Qt: a failure is reported as a
// failed click is, with the "Error" dialog showing the exception's message,
// or with the line "<program>: <message>" on the standard error stream where
// the dialog cannot be shown (it cannot get the memory it needs, or another
// report's dialog is still open).
#include <exception>

namespace ui {

// When a failure is reported: at once, or a turn of the event loop later for
// code that Qt runs in the middle of its own work (a paint, a resize, a
// change of focus), where no dialog may open.
enum class ReportFailure { Now, NextTurn };

// Reports the exception being handled, as `when` says; to be called inside a
// catch block of a std::exception. Before the dialog, it takes from the heap
// nothing for a runtime error or std::bad_alloc reported now; a copy of
// another exception's message (rtl::CurrentError; without the memory, the
// runtime's out-of-memory error is reported instead); and for a report a
// turn later, its queued call (without the memory, the report is the line on
// the standard error stream).
void ReportCurrentError(ReportFailure when) noexcept;

// Runs `code`. When it raises, `recover` (which raises nothing) puts the
// state right first, then the error is reported: any code that Qt runs while
// a report's dialog is open finds the state sound. `recover` runs once more
// after the report, when what it could not do for want of memory may get it
// (a report that cannot show its dialog recovers nothing, but by then the
// failed code has returned what it held). Gives whether `code` ran to its
// end.
template <class Code, class Recover>
bool Dispatch(Code&& code, ReportFailure when, Recover&& recover) noexcept {
  try {
    code();
    return true;
  } catch (const std::exception&) {
    recover();
    ReportCurrentError(when);
    recover();
    return false;
  }
}

template <class Code>
bool Dispatch(Code&& code, ReportFailure when = ReportFailure::Now) noexcept {
  return Dispatch(code, when, []() noexcept {});
}

}  // namespace ui
