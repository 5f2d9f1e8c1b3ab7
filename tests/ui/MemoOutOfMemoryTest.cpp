// The memo while the heap runs out, refused requests of its own code and of
// the Qt code it calls. When an allocation fails inside Qt, Qt leaks some of
// what it held, so these tests run without the leak check.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/FailingHeap.h"
#include "tests/support/MemoEntries.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/RefusedRequests.h"
#include "tests/ui/MemoForm.h"
#include "ui/Dispatch_p.h"

namespace {

using memo_entries::EntriesOf;
using memo_entries::MemoEntries;

// A memo on the screen, in the active window and so with the focus (it
// paints its caret), that shows `entries`.
std::unique_ptr<TMemoForm> ShownMemo(const MemoEntries& entries) {
  auto form = std::make_unique<TMemoForm>();
  EXPECT_TRUE(LoadAndShow(*form, WindowReady::Active));
  for (const rtl::UnicodeString& entry : entries) form->Memo->Lines.Add(entry);
  Settle();
  return form;
}

QAbstractScrollArea& ViewOf(const TMemoForm& form) { return *static_cast<QAbstractScrollArea*>(form.Memo->Widget()); }

// What a memo's scroll bars let the user reach.
struct Reach {
  int verticalMaximum;
  int verticalPage;
  int horizontalMaximum;
  int horizontalPage;
  bool operator==(const Reach&) const = default;
};
Reach ReachOf(const QAbstractScrollArea& view) {
  const QScrollBar& vertical = *view.verticalScrollBar();
  const QScrollBar& horizontal = *view.horizontalScrollBar();
  return {vertical.maximum(), vertical.pageStep(), horizontal.maximum(), horizontal.pageStep()};
}

// Counts the layout requests that reach a memo's view: the memo sends one in
// each of its layouts that gets past the scroll ranges, and Qt posts one when
// a scroll bar comes or goes. While `refusing`, each one arms the failure of
// the next request of the program's code, which Qt's placing of the scroll
// bars for the request makes when both are shown: never the memo's paint.
class LayoutRequests : public QObject {
 public:
  explicit LayoutRequests(QAbstractScrollArea& view) {
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
  }

  long count = 0;
  bool refusing = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && refusing) {
      EXPECT_FALSE(failing_heap::FailurePending()) << "the paint would take the layout's refused request";
    } else if (event->type() == QEvent::LayoutRequest) {
      ++count;
      if (refusing) failing_heap::FailRequest(1, failing_heap::Requests::Own);
    }
    return false;
  }
};

// The lines of an entry of 40 short lines and, last, `last`.
rtl::UnicodeString FortyLinesAnd(const rtl::UnicodeString& last) {
  rtl::UnicodeString lines;
  for (int i = 0; i < 40; ++i) lines += u"line " + rtl::UnicodeString(1, static_cast<char16_t>(u'A' + i % 26)) + u"\n";
  return lines + last;
}

// A paint that fails is reported a turn later, outside the paint, and
// painted again, each time it fails: then the screen shows what painting
// the memo now gives.
TEST(MemoOutOfMemory, APaintThatFailsIsReportedAfterItAndPaintedAgain) {
  const auto form = ShownMemo({u"some text"});
  QWidget* viewport = ViewOf(*form).viewport();
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    viewport->update();
    const failing_heap::ReplenishAtEnd replenishAtEnd;
    const ModalDialogSeen seen = WatchModalDialog([] {
      failing_heap::FailRequest(1, failing_heap::Requests::Own);
      Settle();
    });
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.message, "Out of memory.");
    EXPECT_FALSE(seen.openedInAPaint);
    const QImage shown = OnScreen(*viewport);
    viewport->repaint();
    EXPECT_EQ(shown, OnScreen(*viewport));
  }
}

// A click's handler that adds to a memo that shows an entry, or clears it
// and adds, and the layout and paint that follow, while each request that
// they make is refused in turn, once, on a fresh memo each time (its index
// and its measures of characters start empty, so that they grow inside an
// entry of many lines). A failed Clear or Add changes nothing; afterwards
// the memo shows what it holds, and its scroll bars reach exactly what a
// clean layout of it reaches: with a line wider than the memo, both bars
// come, and each narrows the other's page.
TEST(MemoOutOfMemory, EveryRefusedRequestLeavesTheMemoShowingWhatItHolds) {
  const MemoEntries before = {u"shown before"};
  const struct {
    const char* name;
    bool clears;
    MemoEntries added;
  } changes[] = {
      {"Add", false, {FortyLinesAnd(u"the last")}},
      {"Clear and Add", true, {FortyLinesAnd(u"\u0416 and the last"), u"", u"after"}},
      {"Add a line wider than the memo", false, {FortyLinesAnd(rtl::UnicodeString(200, u'W'))}},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    const auto click = [&change](ui::TMemoLines& memoLines) {
      ui::Dispatch([&] {
        if (change.clears) memoLines.Clear();
        for (const rtl::UnicodeString& entry : change.added) memoLines.Add(entry);
      });
      Settle();
    };
    // What it may leave: the entries before, or some or all of its own.
    std::vector<MemoEntries> leaves{before};
    for (std::size_t n = change.clears ? 0 : 1; n <= change.added.size(); ++n) {
      MemoEntries left = change.clears ? MemoEntries() : before;
      left.insert(left.end(), change.added.begin(), change.added.begin() + static_cast<std::ptrdiff_t>(n));
      leaves.push_back(left);
    }

    click(ShownMemo(before)->Memo->Lines);  // fills Qt's caches of glyphs
    std::unique_ptr<TMemoForm> form;
    ModalDialogSeen seen;
    refused_requests::ForEach(
        failing_heap::Requests::Own, {refused_requests::Refused::Once},
        [&](const std::function<void()>& arm) {
          form = ShownMemo(before);
          seen = WatchModalDialog([&] {
            arm();
            click(form->Memo->Lines);
          });
        },
        [&](const refused_requests::Refusal& refusal) {
          if (refusal.reached) {
            EXPECT_TRUE(seen.shown);
          }
          ui::TMemoLines& memoLines = form->Memo->Lines;
          const MemoEntries held = EntriesOf(memoLines);
          EXPECT_NE(std::find(leaves.begin(), leaves.end(), held), leaves.end());
          const QAbstractScrollArea& view = ViewOf(*form);
          const Reach reach = ReachOf(view);
          const QImage shown = OnScreen(*view.viewport());
          memoLines.Clear();
          for (const rtl::UnicodeString& entry : held) memoLines.Add(entry);
          Settle();
          EXPECT_EQ(shown, OnScreen(*view.viewport()));
          EXPECT_EQ(reach, ReachOf(view));
          EXPECT_EQ(view.horizontalScrollBar()->pageStep(), view.viewport()->width());
        });
  }
}

// A layout that fails is queued again before its failure is reported, so
// that the code that Qt runs while the report's dialog is open finds the
// memo sound: the dialog's loop lays it out, and its scroll bars reach what
// a clean layout of what it holds reaches. That layout having run to its
// end, nothing lays the memo out again once the dialog has closed.
TEST(MemoOutOfMemory, AFailedLayoutIsLaidOutWhileItsReportIsOpenAndNotAgainAfter) {
  const rtl::UnicodeString entry = FortyLinesAnd(rtl::UnicodeString(200, u'W'));
  const Reach clean = ReachOf(ViewOf(*ShownMemo({entry})));
  const auto form = ShownMemo({});
  QAbstractScrollArea& view = ViewOf(*form);
  const LayoutRequests requests(view);
  std::optional<Reach> inDialog;
  long requestsInDialog = 0;
  const ModalDialogPoll poll([&](QDialog& dialog) {
    Settle();  // what the dialog's loop runs while the user reads it
    inDialog = ReachOf(view);
    requestsInDialog = requests.count;
    dialog.accept();
  });
  const failing_heap::ReplenishAtEnd replenishAtEnd;
  form->Memo->Lines.Add(entry);
  failing_heap::FailRequest(1, failing_heap::Requests::Own);  // in the queued layout's index
  Settle();
  ASSERT_TRUE(inDialog);
  EXPECT_EQ(*inDialog, clean);
  EXPECT_EQ(requests.count, requestsInDialog);
}

// The context menu's Copy, each of its requests refused in turn: the
// failure is reported with the dialog and goes no further, into Qt's code
// that runs the menu's action, and the clipboard holds what it held before:
// it changes only when the copy succeeds.
TEST(MemoOutOfMemory, ARefusedRequestOfTheContextMenusCopyIsReportedAndGoesNoFurther) {
  const auto form = ShownMemo({u"alpha", u"beta"});
  QAbstractScrollArea& view = ViewOf(*form);
  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  const QPoint at(10, 10);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
  const std::string before = "held before";
  bool raised = false;
  ModalDialogSeen seen;
  refused_requests::ForEach(
      failing_heap::Requests::Own, {refused_requests::Refused::Once},
      [&](const std::function<void()>& arm) {
        raised = false;
        QTimer::singleShot(0, [&] {
          auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          if (!menu) return;
          QAction* copy = menu->actions().front();
          copy->trigger();  // once as it comes, so that the action takes nothing more the next time
          QApplication::clipboard()->setText(QString::fromStdString(before));
          arm();
          try {
            copy->trigger();
          } catch (const std::exception&) {
            raised = true;
          }
          failing_heap::Replenish();  // the walk covers the Copy alone, not the menu's end
          menu->close();
        });
        seen = WatchModalDialog([&] { QApplication::sendEvent(view.viewport(), &event); });
      },
      [&](const refused_requests::Refusal& refusal) {
        EXPECT_FALSE(raised);
        if (refusal.reached) {
          EXPECT_TRUE(seen.shown);
          EXPECT_EQ(seen.message, "Out of memory.");
        }
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), refusal.reached ? before : "alpha\nbeta");
      });
}

// A layout that keeps failing for want of memory is laid out once more by
// Recover; that failing too, the memo waits for its next change and the
// event loop goes idle, instead of failing and reporting on every turn. The
// paints meanwhile, which fail as well where the layout fails in the index,
// or succeed where it fails in a step of its own, change nothing of that.
TEST(MemoOutOfMemory, ALayoutThatKeepsFailingIsTriedAgainOnceAndThenWaits) {
  rtl::UnicodeString large;
  for (int i = 0; i < 300'000; ++i) large += u"x\n";
  const struct {
    const char* name;
    MemoEntries shown;
    rtl::UnicodeString added;
    void (*starve)(LayoutRequests& requests);
    long placings;  // the layouts that come as far as placing the scroll bars
  } layouts[] = {
      {"in the index of an entry that a heap refusing every large request can't hold",
       {},
       large,
       [](LayoutRequests&) { failing_heap::RefuseRequestsFrom(1 << 20); },
       0},
      {"in Qt's placing of both scroll bars, which the paint does not take",
       {FortyLinesAnd(rtl::UnicodeString(200, u'W'))},
       u"one more",
       [](LayoutRequests& requests) { requests.refusing = true; },
       2},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const auto form = ShownMemo(layout.shown);
    rtl::UnicodeString added = layout.added;  // copied before the heap is starved: a large entry is a large request
    int dialogs = 0;
    const ModalDialogPoll poll([&dialogs](QDialog& dialog) {
      ++dialogs;
      Settle();  // what the dialog's loop runs while the user reads it
      dialog.accept();
    });
    testing::internal::CaptureStderr();
    bool settled = false;
    long placings = 0;
    {
      const failing_heap::ReplenishAtEnd replenishAtEnd;
      LayoutRequests requests(ViewOf(*form));
      layout.starve(requests);
      form->Memo->Lines.Add(std::move(added));
      settled = SettlesWithin(200);
      placings = requests.count;
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(settled);
    EXPECT_GE(dialogs, 1);
    EXPECT_LE(dialogs, 2);
    EXPECT_EQ(placings, layout.placings);
  }
}

}  // namespace
