#include "app/Program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <new>
#include <string>

#include "app/Tessaloom.h"
#include "data/pi/pi10m.h"
#include "rtl/Exceptions.h"
#include "tests/support/FailingHeap.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/RefusedRequests.h"

namespace {

using refused_requests::Refused;

std::string journal;

bool NoWidgetLeft() { return QApplication::topLevelWidgets().isEmpty(); }

void InitFirst() { journal += "+first;"; }
void FinFirst() { journal += "-first;"; }

// Once the event loop runs: notes whether the window is shown, then quits
// with Ctrl+Q as a user would.
void InitLast() {
  journal += "+last;";
  QTimer::singleShot(0, [] {
    const bool shown = Tessaloom::Form1 && Tessaloom::Form1->Widget()->isVisible();
    journal += shown ? "window shown;" : "no window;";
    if (!shown) return;
    QWidget* window = Tessaloom::Form1->Widget();
    QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    QTimer::singleShot(2000, window, [window] {
      journal += "Ctrl+Q ignored;";
      window->close();
    });
  });
}
void FinLast() {
  journal += Tessaloom::Form1 == nullptr && NoWidgetLeft() ? "-last (form gone);" : "-last (form alive);";
}

void InitFailing() { throw rtl::EOutOfMemory(); }
void FinFailing() { journal += "-failing;"; }

TEST(Startup, TheUnitsStartBeforeTheWindowAndEndAfterTheFormIsDestroyed) {
  journal.clear();
  const rtl::UnitEntry units[] = {
      {InitFirst, FinFirst},
      {Tessaloom::Initialization, Tessaloom::Finalization},
      {InitLast, FinLast},
  };
  const int status = Kestrane::RunProgram(units);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(journal, "+first;+last;window shown;-last (form gone);-first;");
}

TEST(Startup, AFailingInitialisationFinalisesItsUnitAndTheStartedOnesAndShowsNoWindow) {
  journal.clear();
  testing::internal::CaptureStderr();
  const rtl::UnitEntry units[] = {
      {InitFirst, FinFirst},
      {InitFailing, FinFailing},
      {InitLast, FinLast},
  };
  const int status = Kestrane::RunProgram(units);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(status, 0);
  EXPECT_NE(report.find("Out of memory"), std::string::npos) << report;
  EXPECT_EQ(journal, "+first;-failing;-first;");
  EXPECT_EQ(Tessaloom::Form1, nullptr);
  EXPECT_TRUE(NoWidgetLeft());
}

// Where the heap runs out in the start below: at its first request, in the
// pi table's fill (its 1001st block), once every unit has started, when the
// form is recorded, or inside Run, in the form's construction.
enum class RunsOut { AtTheFirstRequest, InThePiTableFill, AfterEveryUnit, InTheFormsConstruction };
RunsOut runsOut;
Refused refused;

void RunOut(long request, failing_heap::Requests counted = failing_heap::Requests::All) {
  refused == Refused::Once ? failing_heap::FailRequest(request, counted)
                           : failing_heap::ExhaustFromRequest(request, counted);
}
void InitBeforePi() {
  if (runsOut == RunsOut::InThePiTableFill) RunOut(1001);
}
void InitAfterPi() {
  journal += "+last;";
  if (runsOut == RunsOut::AfterEveryUnit) RunOut(1);
}
void FinAfterPi() { journal += "-last;"; }

// Installed on the application: at the first event that Qt sends once Run
// has begun to construct the form (its variable is set before its
// constructor runs), the heap runs out for the requests of the program's own
// code, never inside Qt's constructors, which would leave a half-made widget.
class RunOutInTheFormsConstruction : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent*) override {
    if (Tessaloom::Form1 && !ranOut_) {
      ranOut_ = true;
      RunOut(1, failing_heap::Requests::Direct);
    }
    return false;
  }

 private:
  bool ranOut_ = false;
};

// A run of the program that reaches its event loop, where it is quit.
void RunToTheEventLoop() {
  const rtl::UnitEntry units[] = {{InitLast, nullptr}};
  Kestrane::RunProgram(units);
}

// The real pi table's fill among units of the test's: the runtime's halt
// finalises the units that started, in reverse, reports the runtime's
// out-of-memory error, not the C++ library's name for it, as a failed start,
// also after an earlier run that reached its event loop, and every block the
// start took is returned, whether the heap is then replenished or stays
// exhausted.
TEST(Startup, AStartThatRunsOutOfMemoryEndsWithTheRuntimesOutOfMemoryReport) {
  const struct {
    const char* where;
    RunsOut runsOut;
    bool afterARunToTheLoop;
    const char* journal;
  } places[] = {
      {"at the first request", RunsOut::AtTheFirstRequest, false, "+first;-first;"},
      {"in the pi table's fill", RunsOut::InThePiTableFill, false, "+first;-first;"},
      {"after every unit", RunsOut::AfterEveryUnit, false, "+first;+last;-last;-first;"},
      {"in the form's construction", RunsOut::InTheFormsConstruction, false, "+first;+last;-last;-first;"},
      {"at the first request, after a run to the event loop", RunsOut::AtTheFirstRequest, true, "+first;-first;"},
      {"in the form's construction, after a run to the event loop", RunsOut::InTheFormsConstruction, true,
       "+first;+last;-last;-first;"},
  };
  const rtl::UnitEntry units[] = {
      {InitFirst, FinFirst},
      {InitBeforePi, nullptr},
      {pi10m::Initialization, pi10m::Finalization},
      {InitAfterPi, FinAfterPi},
  };
  { const QWidget first; }  // what Qt keeps for good from its first widget is not counted below
  for (const auto& place : places) {
    for (const Refused how : {Refused::Once, Refused::UntilReplenished}) {
      SCOPED_TRACE(std::string(place.where) +
                   (how == Refused::Once ? ", the heap is replenished at once" : ", the heap stays exhausted"));
      if (place.afterARunToTheLoop) {
        RunToTheEventLoop();
        ASSERT_TRUE(ui::Application.EventLoopStarted());
      }
      runsOut = place.runsOut;
      refused = how;
      RunOutInTheFormsConstruction inTheFormsConstruction;
      if (runsOut == RunsOut::InTheFormsConstruction) {
        QCoreApplication::instance()->installEventFilter(&inTheFormsConstruction);
      }
      journal.clear();
      journal.reserve(64);  // the units' notes take nothing from an exhausted heap
      testing::internal::CaptureStderr();
      const long before = failing_heap::LiveBlocks();
      int status = -1;
      {
        const failing_heap::ReplenishAtEnd replenishAtEnd;
        if (runsOut == RunsOut::AtTheFirstRequest) RunOut(1);
        status = Kestrane::RunProgram(units);
      }
      const long after = failing_heap::LiveBlocks();
      const std::string report = testing::internal::GetCapturedStderr();
      EXPECT_EQ(status, 1);
      EXPECT_EQ(report, "Kestrane: start-up failed: Out of memory\n");
      EXPECT_EQ(journal, place.journal);
      EXPECT_EQ(after, before);
      EXPECT_TRUE(pi10m::PiDigitBlocks[1].empty());
      EXPECT_EQ(Tessaloom::Form1, nullptr);
      EXPECT_TRUE(NoWidgetLeft());
    }
  }
}

void InitQueuingAFailure() {
  journal += "+queuing;";
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { throw std::bad_alloc(); }, Qt::QueuedConnection);
}
void FinQueuingAFailure() { journal += "-queuing;"; }

// An error that leaves the running event loop (Qt's own code raised it, with
// no code of the program's in between to report it) ends the program as a
// halt after the window was up, not as a failed start: the form is
// destroyed, the units are finalised in reverse, and the report says so.
// Qt keeps some of what it held when the error went through it.
TEST(Startup, AnErrorOutOfTheRunningEventLoopIsReportedAsAHaltNotAsAFailedStart) {
  journal.clear();
  const rtl::UnitEntry units[] = {
      {InitFirst, FinFirst},
      {Tessaloom::Initialization, Tessaloom::Finalization},
      {InitQueuingAFailure, FinQueuingAFailure},
  };
  testing::internal::CaptureStderr();
  const int status = Kestrane::RunProgram(units);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(report.ends_with("Kestrane: halted: Out of memory\n")) << report;
  EXPECT_EQ(report.find("start-up"), std::string::npos) << report;
  EXPECT_EQ(journal, "+first;+queuing;-queuing;-first;");
  EXPECT_EQ(Tessaloom::Form1, nullptr);
  EXPECT_TRUE(NoWidgetLeft());
}

}  // namespace
