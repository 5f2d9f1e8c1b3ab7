#include "ui/Dispatch_p.h"

#include <QApplication>
#include <cerrno>

#include "rtl/Exceptions.h"
#include "ui/ErrorDialog_p.h"

namespace ui {

namespace {

bool reporting = false;  // a report's dialog is open

// The report where no dialog can be shown: "<program>: <message>".
void WriteReportLine(const rtl::Exception& error) noexcept {
  rtl::WriteErrorLine({program_invocation_short_name, ": ", error.what()});
}

// Nothing is taken from the heap before the dialog, which may need more
// memory than is left. Without it the message goes to the standard error
// stream, and the program goes on: by now the failed code has returned what
// it held. Reports do not nest: a failure while a dialog is open (in code
// that Qt runs meanwhile) goes to the standard error stream too.
void Report(const rtl::Exception& error) noexcept {
  if (!reporting) {
    reporting = true;
    try {
      ShowErrorDialog(QApplication::activeWindow(), error.Message());
      reporting = false;
      return;
    } catch (const std::exception&) {
      reporting = false;
    }
  }
  WriteReportLine(error);
}

// The queued call holds a copy of the error, which outlives the catch block
// that handled it; the copy shares the error's texts, so only the call itself
// takes memory.
void ReportNextTurn(const rtl::Exception& error) noexcept {
  try {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [error] { Report(error); }, Qt::QueuedConnection);
  } catch (const std::exception&) {
    WriteReportLine(error);
  }
}

}  // namespace

void ReportCurrentError(ReportFailure when) noexcept {
  const rtl::Exception& error = rtl::CurrentError();
  when == ReportFailure::Now ? Report(error) : ReportNextTurn(error);
}

}  // namespace ui
