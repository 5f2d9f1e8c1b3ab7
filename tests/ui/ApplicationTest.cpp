#include "ui/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <new>
#include <stdexcept>
#include <string>

#include "tests/support/FailingHeap.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/RefusedRequests.h"
#include "ui/Dispatch_p.h"
#include "ui/ErrorDialog_p.h"

namespace {

TEST(ErrorDialogText, AppendsAFullStopWhenTheLastCharacterComesAfterIt) {
  const struct {
    const char16_t* message;
    const char16_t* shown;
  } cases[] = {
      {u"", u""},
      {u"'12a' is not a valid integer value", u"'12a' is not a valid integer value."},
      {u"ends.", u"ends."},
      {u"ends!", u"ends!"},   // '!' comes before '.'
      {u"ends ", u"ends "},   // so does the space
      {u"ends-", u"ends-"},   // and the hyphen
      {u"ends/", u"ends/."},  // '/' comes after it
      {u"ends\u00e9", u"ends\u00e9."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::ErrorDialogText(c.message), QString::fromUtf16(c.shown));
  }
}

TEST(ErrorDialogText, AHugeMessageShowsItsStartAndItsEndAroundAnEllipsis) {
  const rtl::UnicodeString pasted(1 << 20, u'7');
  const QString shown = ui::ErrorDialogText(u"'" + pasted + u"' is not a valid integer value");
  EXPECT_LE(shown.size(), 601);
  EXPECT_TRUE(shown.startsWith("'777"));
  EXPECT_TRUE(shown.endsWith("777' is not a valid integer value."));
  EXPECT_TRUE(shown.contains(QChar(0x2026)));

  // The cut never splits a surrogate pair.
  const rtl::UnicodeString emoji = u"\U0001F600";
  for (const std::size_t before : {398u, 399u, 400u}) {
    const QString cut = ui::ErrorDialogText(rtl::UnicodeString(before, u'a') + emoji + pasted + emoji + u"zz");
    const int ellipsis = cut.indexOf(QChar(0x2026));
    ASSERT_GT(ellipsis, 0);
    EXPECT_FALSE(cut[ellipsis - 1].isHighSurrogate());
    EXPECT_FALSE(cut[ellipsis + 1].isLowSurrogate());
  }
}

TEST(Application, AnExceptionOfAHandlerShowsTheErrorDialogAndTheProgramGoesOn) {
  const struct {
    std::function<void()> raise;
    QString message;
  } cases[] = {
      {[] { throw rtl::EConvertError(u"'<b>x</b> & y' is not a valid integer value"); },
       "'<b>x</b> & y' is not a valid integer value."},
      {[] { throw std::bad_alloc(); }, "Out of memory."},
      {[] { throw std::runtime_error("failed"); }, "failed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    bool returned = false;
    const ModalDialogSeen seen = WatchModalDialog([&] {
      ui::Dispatch(c.raise);
      returned = true;
    });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "Error");
    EXPECT_EQ(seen.labels, QStringList{"Error"});
    EXPECT_EQ(seen.message, c.message);  // as plain text: no markup is read
    EXPECT_TRUE(seen.messageFits);
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
    EXPECT_TRUE(seen.closedByReturn);
    EXPECT_TRUE(returned);
  }
}

// A heap that stays exhausted after the handler's failure: nothing on the way
// to the dialog asks for memory, the dialog cannot be built, so the message
// goes to the standard error stream, and the next failure shows its dialog.
TEST(Application, WhenTheHeapStaysExhaustedTheErrorIsWrittenToStandardErrorAndTheProgramGoesOn) {
  testing::internal::CaptureStderr();
  bool returned = false;
  {
    const failing_heap::ReplenishAtEnd replenishAtEnd;
    ui::Dispatch([] {
      failing_heap::ExhaustFromRequest(1);
      throw std::bad_alloc();
    });
    returned = true;
  }
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(returned);
  EXPECT_EQ(report, ReportLine("Out of memory"));

  const ModalDialogSeen seen = WatchModalDialog([] { ui::Dispatch([] { throw std::bad_alloc(); }); });
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.message, "Out of memory.");
}

// Counts every request of this thread from the moment that it leaves its
// scope: where an exception leaves it, once the exception is made.
struct CountAtUnwind {
  ~CountAtUnwind() { failing_heap::FailRequest(0); }
};

// What counted from the moment that `make` arms the heap to the moment that
// the first widget made since is created: its construction sends it
// QEvent::Create, once its base is made, which the application's filters see.
template <class Make>
failing_heap::Taken TakenUpToTheFirstWidget(Make&& make) {
  class AtCreation : public QObject {
   public:
    failing_heap::Taken counted{-1, -1};

   protected:
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Create && counted.requests < 0) {
        counted = {failing_heap::CountedRequests(), failing_heap::CountedMallocs()};
      }
      return false;
    }
  } atCreation;
  QApplication::instance()->installEventFilter(&atCreation);
  const long requests = failing_heap::CountedRequests();  // none counts until `make` arms the heap
  const long mallocs = failing_heap::CountedMallocs();
  {
    const failing_heap::ReplenishAtEnd replenishAtEnd;
    make();
  }
  return {atCreation.counted.requests - requests, atCreation.counted.mallocs - mallocs};
}

// The report of a runtime error or of std::bad_alloc takes nothing from the
// heap before its dialog: from the moment that the error is thrown to the
// creation of the dialog's widget, the report takes what the dialog's own
// construction takes up to then, no more.
TEST(Application, AReportOfARuntimeErrorOrOfBadAllocTakesNothingFromTheHeapBeforeItsDialog) {
  const rtl::EConvertError error(u"'12a' is not a valid integer value");
  const struct {
    std::function<void()> raise;
    QString message;
  } cases[] = {
      {[&error] {
         const CountAtUnwind count;
         throw error;
       },
       "'12a' is not a valid integer value."},
      {[] {
         const CountAtUnwind count;
         throw std::bad_alloc();
       },
       "Out of memory."},
  };
  { const QDialog first(QApplication::activeWindow()); }  // makes what Qt keeps for every later dialog
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    const failing_heap::Taken byTheDialog = TakenUpToTheFirstWidget([] {
      failing_heap::FailRequest(0);
      const QDialog dialog(QApplication::activeWindow());
    });
    failing_heap::Taken byTheReport;
    const ModalDialogSeen seen =
        WatchModalDialog([&] { byTheReport = TakenUpToTheFirstWidget([&] { ui::Dispatch(c.raise); }); });
    EXPECT_EQ(seen.message, c.message);
    EXPECT_GT(byTheDialog.requests, 0);  // the count came to the dialog's creation
    EXPECT_EQ(byTheReport, byTheDialog);
  }
}

// A failure while the dialog of another is open (code that Qt runs meanwhile,
// such as a paint) opens no second dialog: its message goes to the standard
// error stream, and the first dialog stays until "OK".
TEST(Application, AFailureWhileAnErrorDialogIsOpenIsWrittenToStandardErrorInstead) {
  int dialogs = 0;
  const ModalDialogPoll poll([&dialogs](QDialog& dialog) {
    const bool first = ++dialogs == 1;
    QTimer::singleShot(0, &dialog, [&dialog, first] {
      if (first) ui::Dispatch([] { throw std::runtime_error("meanwhile"); });
      dialog.accept();
    });
  });
  testing::internal::CaptureStderr();
  ui::Dispatch([] { throw std::runtime_error("first"); });
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(dialogs, 1);
  EXPECT_NE(report.find(ReportLine("meanwhile")), std::string::npos) << report;
}

// A failure in the middle of Qt's own work (a paint, say) is reported a turn
// of the event loop later, when a dialog may open, with its message: also
// an error whose texts are on the heap, which the report keeps.
TEST(Application, AFailureInQtsWorkIsReportedOnTheNextTurnOfTheEventLoop) {
  const struct {
    std::function<void()> raise;
    QString message;
  } cases[] = {
      {[] { throw std::bad_alloc(); }, "Out of memory."},
      {[] { throw rtl::EConvertError(u"'12a' is not a valid integer value"); }, "'12a' is not a valid integer value."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    bool returned = false;
    bool returnedBeforeTheLoopTurned = false;
    const ModalDialogSeen seen = WatchModalDialog([&] {
      QTimer::singleShot(0, [&] { returnedBeforeTheLoopTurned = returned; });
      EXPECT_FALSE(ui::Dispatch(c.raise, ui::ReportFailure::NextTurn));
      returned = true;
      QApplication::processEvents();
    });
    EXPECT_TRUE(returnedBeforeTheLoopTurned);  // no dialog's loop ran inside the failed code
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.message, c.message);
  }
}

// Each request that the framework's code makes itself in a report refused in
// turn: the report is made, with the dialog or, where the dialog can't be
// built, on the standard error stream, and no part of a dialog that failed
// is left behind as a window of its own.
TEST(Application, AReportThatRunsOutOfMemoryLeavesNoWindowBehind) {
  const qsizetype windows = QApplication::topLevelWidgets().size();
  const rtl::EConvertError error(u"'12a' is not a valid integer value");
  const std::string line = ReportLine("'12a' is not a valid integer value");
  ModalDialogSeen seen;
  refused_requests::ForEach(
      failing_heap::Requests::Direct, {refused_requests::Refused::Once},
      [&](const std::function<void()>& arm) {
        seen = WatchModalDialog([&] {
          ui::Dispatch([&] {
            arm();
            throw error;  // the copy shares the error's texts
          });
        });
      },
      [&](const refused_requests::Refusal& refusal) {
        if (refusal.reached) {
          EXPECT_TRUE(seen.message == "'12a' is not a valid integer value." ||
                      refusal.written.find(line) != std::string::npos)
              << refusal.written;
        }
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
      });
}

// Forms that record what the application does with them.
std::string journal;

class TMainTestForm;
class TSecondTestForm;
TMainTestForm* MainTestForm = nullptr;
TSecondTestForm* SecondTestForm = nullptr;

ui::TFormClass TestFormClass(std::string_view className, std::string_view resource) {
  return {className, resource, {}, {}};
}

class TMainTestForm : public ui::TForm {
 public:
  TMainTestForm() { journal += MainTestForm == this ? "construct main (variable set);" : "construct main;"; }
  ~TMainTestForm() override { journal += "destroy main;"; }
  static const ui::TFormClass& ClassInfo() {
    static const ui::TFormClass info = TestFormClass("TMainTestForm", "object MainTestForm: TMainTestForm\nend");
    return info;
  }
};

class TSecondTestForm : public ui::TForm {
 public:
  TSecondTestForm() { journal += "construct second;"; }
  ~TSecondTestForm() override { journal += "destroy second;"; }
  static const ui::TFormClass& ClassInfo() {
    static const ui::TFormClass info = TestFormClass("TSecondTestForm", "object SecondTestForm: TSecondTestForm\nend");
    return info;
  }
};

bool NoWindowShown() {
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) return false;
  }
  return true;
}

TEST(Application, RunConstructsTheRecordedFormsShowsTheFirstAndDestroysThemWhenItEnds) {
  journal.clear();
  ui::Application.Initialize();
  ui::Application.CreateForm(MainTestForm);
  ui::Application.CreateForm(SecondTestForm);
  EXPECT_EQ(MainTestForm, nullptr);  // only recorded
  EXPECT_EQ(journal, "");

  QPointer<QWidget> window;
  QTimer::singleShot(0, [&window] {
    journal += "loop;";
    EXPECT_EQ(ui::Application.MainForm(), MainTestForm);
    ASSERT_NE(SecondTestForm, nullptr);
    EXPECT_TRUE(MainTestForm->Widget()->isVisible());
    EXPECT_FALSE(SecondTestForm->Widget()->isVisible());
    window = MainTestForm->Widget();
    MainTestForm->Close();  // closing the main form ends the application
  });
  ui::Application.Run();
  EXPECT_EQ(journal, "construct main (variable set);construct second;loop;destroy main;destroy second;");
  EXPECT_EQ(MainTestForm, nullptr);
  EXPECT_EQ(SecondTestForm, nullptr);
  EXPECT_EQ(ui::Application.MainForm(), nullptr);
  EXPECT_TRUE(window.isNull());
}

class TBrokenResourceForm : public ui::TForm {
 public:
  static const ui::TFormClass& ClassInfo() {
    static const ui::TFormClass info = TestFormClass("TBrokenResourceForm", "object Broken: TBrokenResourceForm\n");
    return info;
  }
};
TBrokenResourceForm* BrokenResourceForm = nullptr;

class TThrowingForm : public ui::TForm {
 public:
  TThrowingForm() { throw rtl::EOutOfMemory(); }
  static const ui::TFormClass& ClassInfo() {
    static const ui::TFormClass info = TestFormClass("TThrowingForm", "object Throwing: TThrowingForm\nend");
    return info;
  }
};
TThrowingForm* ThrowingForm = nullptr;

TEST(Application, AFormWhoseConstructionFailsEndsRunWithNoWindowAndAnEmptyVariable) {
  journal.clear();
  ui::Application.CreateForm(MainTestForm);
  ui::Application.CreateForm(BrokenResourceForm);
  EXPECT_THROW(ui::Application.Run(), ui::EFormResourceError);
  EXPECT_EQ(journal, "construct main (variable set);destroy main;");
  EXPECT_EQ(MainTestForm, nullptr);
  EXPECT_EQ(BrokenResourceForm, nullptr);
  EXPECT_TRUE(NoWindowShown());

  ui::Application.CreateForm(ThrowingForm);
  EXPECT_THROW(ui::Application.Run(), rtl::EOutOfMemory);
  EXPECT_EQ(ThrowingForm, nullptr);
  EXPECT_EQ(ui::Application.MainForm(), nullptr);
  EXPECT_TRUE(NoWindowShown());
}

// Each request that the framework's code makes itself in Run's start, from
// the construction of the first form to the first turn of the event loop,
// refused in turn: Run ends with the error, and every form it constructed
// is destroyed, with its variable emptied and no window left.
TEST(Application, EveryFormThatRunConstructedIsDestroyedWhenARequestOfTheStartIsRefused) {
  const qsizetype windows = QApplication::topLevelWidgets().size();
  bool raised = false;
  refused_requests::ForEach(
      failing_heap::Requests::Direct, {refused_requests::Refused::Once},
      [&](const std::function<void()>& arm) {
        ui::Application.CreateForm(MainTestForm);
        ui::Application.CreateForm(SecondTestForm);
        QObject context;
        QTimer::singleShot(0, &context, [] {
          failing_heap::Replenish();  // the walk ends where the loop begins
          if (MainTestForm) MainTestForm->Close();
        });
        arm();
        raised = false;
        try {
          ui::Application.Run();
        } catch (const std::exception&) {
          raised = true;
        }
      },
      [&](const refused_requests::Refusal& refusal) {
        if (refusal.reached) {
          EXPECT_TRUE(raised);
        }
        EXPECT_EQ(MainTestForm, nullptr);
        EXPECT_EQ(SecondTestForm, nullptr);
        EXPECT_EQ(ui::Application.MainForm(), nullptr);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
      });
}

}  // namespace
