#include "app/Program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <string>

#include "app/Tessaloom.h"
#include "data/pi/pi10m.h"
#include "rtl/Exceptions.h"
#include "tests/support/FailingHeap.h"
#include "tests/support/QtTestSupport.h"

namespace {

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
  const int status = Kestrane::RunProgram({
      {InitFirst, FinFirst},
      {Tessaloom::Initialization, Tessaloom::Finalization},
      {InitLast, FinLast},
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(journal, "+first;+last;window shown;-last (form gone);-first;");
}

TEST(Startup, AFailingInitialisationFinalisesItsUnitAndTheStartedOnesAndShowsNoWindow) {
  journal.clear();
  testing::internal::CaptureStderr();
  const int status = Kestrane::RunProgram({
      {InitFirst, FinFirst},
      {InitFailing, FinFailing},
      {InitLast, FinLast},
  });
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(status, 0);
  EXPECT_NE(report.find("Out of memory"), std::string::npos) << report;
  EXPECT_EQ(journal, "+first;-failing;-first;");
  EXPECT_EQ(Tessaloom::Form1, nullptr);
  EXPECT_TRUE(NoWidgetLeft());
}

// The pi table's real fill, its 1001st block refused by the heap, which then
// recovers or stays exhausted: the runtime's halt reports the runtime's
// out-of-memory error, not the C++ library's name for it, and every block the
// fill took is returned.
TEST(Startup, ATableFillThatRunsOutOfMemoryEndsWithTheRuntimesOutOfMemoryReport) {
  const struct {
    const char* heap;
    void (*runsOut)();  // a unit's initialisation, just before the pi table's
  } cases[] = {
      {"recovers", [] { failing_heap::FailRequest(1001); }},
      {"stays exhausted", [] { failing_heap::ExhaustFromRequest(1001); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heap);
    journal.clear();
    journal.reserve(64);  // the finalisations' notes take nothing from an exhausted heap
    testing::internal::CaptureStderr();
    const long before = failing_heap::LiveBlocks();
    int status = -1;
    {
      const failing_heap::RecoverAtEnd recoverAtEnd;
      status = Kestrane::RunProgram({
          {InitFirst, FinFirst},
          {c.runsOut, [] {}},
          {pi10m::Initialization, pi10m::Finalization},
          {InitLast, FinLast},
      });
    }
    const long after = failing_heap::LiveBlocks();
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(report, "Kestrane: start-up failed: Out of memory\n");
    EXPECT_EQ(journal, "+first;-first;");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(pi10m::PiDigitBlocks[1].empty());
    EXPECT_EQ(Tessaloom::Form1, nullptr);
    EXPECT_TRUE(NoWidgetLeft());
  }
}

}  // namespace
