#include "ui/Memo.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rtl/Exceptions.h"
#include "tests/support/FailingHeap.h"
#include "tests/support/QtTestSupport.h"
#include "ui/Forms.h"
#include "ui/MemoView_p.h"

namespace {

class TMemoForm : public ui::TForm {
 public:
  ui::TMemo* Memo = nullptr;

  static ui::TFormClass ClassInfo() {
    return {"TMemoForm",
            "object MemoForm: TMemoForm\n"
            "  ClientWidth = 320\n"
            "  ClientHeight = 320\n"
            "  object Memo: TMemo\n"
            "    ReadOnly = True\n"
            "    Size.Width = 300\n"
            "    Size.Height = 300\n"
            "  end\n"
            "end\n",
            {ui::PublishedField("Memo", &TMemoForm::Memo)},
            {}};
  }
};

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class Memo : public ShownFormTest<TMemoForm> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ShownFormTest::SetUp());
    QApplication::clipboard()->clear();
  }

  ui::TMemoLines& Lines() { return form_->Memo->Lines; }
  QAbstractScrollArea* View() { return static_cast<QAbstractScrollArea*>(form_->Memo->Widget()); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(View(), key, modifiers); }
  QString Copied() {
    Key(Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
  }
  QString CopyAll() {
    Key(Qt::Key_A, Qt::ControlModifier);
    return Copied();
  }
  // The number of display lines: the scroll range plus the lines of a page.
  int DisplayLines() {
    QApplication::processEvents();
    return View()->verticalScrollBar()->maximum() + View()->verticalScrollBar()->pageStep();
  }
};

TEST_F(Memo, LinesAppendEntriesAsTheyAreBarNulAndClearEmptiesThem) {
  Lines().Add(u"first");
  Lines().Add(u"");
  Lines().Add(u"two\nlines");
  Lines().Add(rtl::UnicodeString(u"x\0y\0", 4));
  ASSERT_EQ(Lines().Count(), 4);
  EXPECT_EQ(Lines()[0], u"first");
  EXPECT_EQ(Lines()[1], u"");
  EXPECT_EQ(Lines()[2], u"two\nlines");
  EXPECT_EQ(Lines()[3], u"xy");
  EXPECT_THROW(Lines()[4], rtl::ERangeError);
  EXPECT_THROW(Lines()[-1], rtl::ERangeError);
  EXPECT_EQ(CopyAll(), "first\n\ntwo\nlines\nxy");
  Lines().Clear();
  EXPECT_EQ(Lines().Count(), 0);
}

TEST_F(Memo, AnEntryWithLineFeedsShowsAsSeveralLinesAndAnEmptyEntryAsOne) {
  for (int i = 0; i < 40; ++i) Lines().Add(u"one\ntwo");
  for (int i = 0; i < 20; ++i) Lines().Add(u"");
  EXPECT_EQ(DisplayLines(), 100);
  // The caret moves by display lines: "two" is a line of its own.
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Copied(), "one\n");
  Key(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(Copied(), "one\ntwo");
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Copied(), "one\ntwo\none");
}

// Scrolled right as far as it goes, the memo shows the end of its widest
// display line at its right edge, whichever entry and line that is; a memo
// whose lines all fit does not scroll sideways.
TEST_F(Memo, TheHorizontalRangeReachesTheEndOfTheWidestLine) {
  const rtl::UnicodeString wide(80, u'W');
  const rtl::UnicodeString cyrillic(60, u'\u0416');
  const struct {
    const char* name;
    std::vector<rtl::UnicodeString> entries;
    rtl::UnicodeString widest;
  } cases[] = {
      {"one wide entry", {wide}, wide},
      {"the middle line of an entry", {u"short", u"short\n" + wide + u"\nshort", u"short"}, wide},
      {"the last of many entries",
       [&wide] {
         std::vector<rtl::UnicodeString> entries(500, u"narrow");
         entries.push_back(wide);
         return entries;
       }(),
       wide},
      {"characters beyond Latin-1", {u"short", cyrillic}, cyrillic},
      {"all lines fit", {u"short", u"two\nlines"}, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lines().Clear();
    for (const rtl::UnicodeString& entry : c.entries) Lines().Add(entry);
    QApplication::processEvents();
    const QScrollBar* horizontal = View()->horizontalScrollBar();
    if (c.widest.empty()) {
      EXPECT_EQ(horizontal->maximum(), 0);
      continue;
    }
    // The line comes into view with the margins on both sides of it, and no
    // more room beyond them than a pixel or two of kerning, which the range
    // leaves out.
    const qreal width = QFontMetricsF(View()->font()).horizontalAdvance(QString::fromStdU16String(c.widest));
    const int margins = 2 * ui::MemoView::kMargin;
    const int reach = horizontal->maximum() + View()->viewport()->width();
    EXPECT_GE(reach, width + margins);
    EXPECT_LE(reach, width + margins + 4);
  }
}

TEST_F(Memo, SelectsByMouseDragAndCopiesTheSelectedPart) {
  Lines().Add(u"line one");
  Lines().Add(u"line two");
  Lines().Add(u"line three");
  QApplication::processEvents();
  QWidget* viewport = View()->viewport();
  const int height = View()->fontMetrics().lineSpacing();
  const int top = ui::MemoView::kMargin;
  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(0, top + height / 2));
  QTest::mouseMove(viewport, QPoint(viewport->width() - 1, top + height * 3 / 2));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 1, top + height * 3 / 2));
  EXPECT_EQ(Copied(), "line one\nline two");
}

TEST_F(Memo, TheContextMenuOffersCopyAndSelectAll) {
  Lines().Add(u"alpha");
  Lines().Add(u"beta");
  QStringList offered;
  const auto choose = [&offered](const QString& choice) {
    QTimer::singleShot(0, [&offered, choice] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      offered.clear();
      for (QAction* action : menu->actions()) {
        offered << action->text();
        if (action->text() == choice) action->trigger();
      }
      menu->close();
    });
  };
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), View()->viewport()->mapToGlobal(QPoint(10, 10)));
  choose("Select All");
  QApplication::sendEvent(View()->viewport(), &event);
  EXPECT_EQ(offered, (QStringList{"Copy", "Select All"}));
  choose("Copy");
  QApplication::sendEvent(View()->viewport(), &event);
  EXPECT_EQ(QApplication::clipboard()->text(), "alpha\nbeta");
}

TEST_F(Memo, ClearPutsTheCaretAndTheSelectionAtTheStart) {
  Lines().Add(u"some text");
  Lines().Add(u"more text");
  Key(Qt::Key_End, Qt::ControlModifier);
  Key(Qt::Key_Up, Qt::ShiftModifier);
  Lines().Clear();
  Lines().Add(u"new");
  Lines().Add(u"again");
  Key(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(Copied(), "new");
}

TEST_F(Memo, TypingChangesNothing) {
  Lines().Add(u"kept");
  QApplication::clipboard()->setText("pasted");
  QTest::keyClicks(View(), "typed");
  for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab}) Key(key);
  Key(Qt::Key_V, Qt::ControlModifier);
  Key(Qt::Key_X, Qt::ControlModifier);
  ASSERT_EQ(Lines().Count(), 1);
  EXPECT_EQ(Lines()[0], u"kept");
  EXPECT_EQ(CopyAll(), "kept");
}

// The Pi Position road: 31,250 lines of 32 digits and 8 more entries in one
// go cost one layout and one paint, not one per entry; select all + copy and
// scrolling to the end then work on the whole memo.
TEST_F(Memo, TensOfThousandsOfEntriesCostOneLayoutAndOnePaint) {
  QApplication::processEvents();
  PaintCounter counter;
  View()->viewport()->installEventFilter(&counter);
  int layouts = 0;
  QObject::connect(View()->verticalScrollBar(), &QScrollBar::rangeChanged, [&layouts] { ++layouts; });

  const rtl::UnicodeString digits = u"31415926535897932384626433832795";
  Lines().Clear();
  Lines().Add(u"Pi value till the requested postion is:");
  for (int i = 0; i < 31250; ++i) Lines().Add(digits);
  for (const char16_t* entry : {u"1", u" ", u"Verse number is: 25349", u" ", u"Book:Verse referrence is: Luk 9:47",
                                u" ", u"And Jesus, perceiving the thought \nof their heart"}) {
    Lines().Add(entry);
  }
  ASSERT_EQ(Lines().Count(), 31258);
  // The paint comes a turn or more of the event loop later, and later still
  // on a loaded machine; whatever it leaves queued runs before the count.
  ASSERT_TRUE(QTest::qWaitFor([&counter] { return counter.paints > 0; }, 10000));
  QApplication::processEvents();
  EXPECT_EQ(layouts, 1);
  EXPECT_LE(counter.paints, 2);
  EXPECT_EQ(DisplayLines(), 31259);

  QString joined;
  for (int i = 0; i < Lines().Count(); ++i) joined += (i ? "\n" : "") + QString::fromStdU16String(Lines()[i]);
  EXPECT_EQ(CopyAll(), joined);
  Key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(View()->verticalScrollBar()->value(), View()->verticalScrollBar()->maximum());
}

}  // namespace

// A paint that fails is reported and painted again, each time it fails:
// then the screen shows what painting the memo now gives.
TEST_F(Memo, APaintThatFailsIsPaintedAgain) {
  Lines().Add(u"some text");
  Settle();
  QWidget* viewport = View()->viewport();
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    viewport->update();
    const failing_heap::RecoverAtEnd recoverAtEnd;
    const ModalDialogSeen seen = WatchModalDialog([] {
      failing_heap::FailOwnRequest(1);
      Settle();
    });
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.message, "Out of memory.");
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
// the memo shows what it holds, with a scroll range for exactly its lines.
TEST(MemoOutOfMemory, EveryRefusedRequestLeavesTheMemoShowingWhatItHolds) {
  using Entries = std::vector<rtl::UnicodeString>;
  rtl::UnicodeString lines;
  for (int i = 0; i < 40; ++i) lines += u"line " + rtl::UnicodeString(1, static_cast<char16_t>(u'A' + i % 26)) + u"\n";
  const Entries before = {u"shown before"};
  const struct {
    const char* name;
    bool clears;
    Entries added;
  } changes[] = {
      {"Add", false, {lines + u"the last"}},
      {"Clear and Add", true, {lines + u"\u0416 and the last", u"", u"after"}},
  };
  const auto shownMemo = [&before] {
    auto form = std::make_unique<TMemoForm>();
    form->LoadFromResource(TMemoForm::ClassInfo());
    form->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    for (const rtl::UnicodeString& entry : before) form->Memo->Lines.Add(entry);
    Settle();
    return form;
  };
  const auto entriesOf = [](const ui::TMemoLines& memoLines) {
    Entries entries;
    for (int i = 0; i < memoLines.Count(); ++i) entries.push_back(memoLines[i]);
    return entries;
  };
  const auto displayLines = [](const Entries& entries) {
    int count = 0;
    for (const rtl::UnicodeString& entry : entries) count += 1 + static_cast<int>(std::count(entry.begin(), entry.end(), u'\n'));
    return count;
  };

  for (const auto& change : changes) {
    const auto click = [&change](ui::TMemoLines& memoLines) {
      ui::Application.Dispatch([&] {
        if (change.clears) memoLines.Clear();
        for (const rtl::UnicodeString& entry : change.added) memoLines.Add(entry);
      });
      Settle();
    };
    // What it may leave: the entries before, and some or all of its own.
    std::vector<Entries> leaves{before};
    for (std::size_t n = change.clears ? 0 : 1; n <= change.added.size(); ++n) {
      Entries left = change.clears ? Entries() : before;
      left.insert(left.end(), change.added.begin(), change.added.begin() + static_cast<std::ptrdiff_t>(n));
      leaves.push_back(left);
    }

    click(shownMemo()->Memo->Lines);  // fills Qt's caches of glyphs
    long served = 0;
    {
      const auto form = shownMemo();
      failing_heap::FailOwnRequest(0);
      const long first = failing_heap::OwnRequests();
      click(form->Memo->Lines);
      served = failing_heap::OwnRequests() - first;
      failing_heap::Recover();
    }
    ASSERT_GT(served, 0);
    for (long k = 1; k <= served && !testing::Test::HasFailure(); ++k) {
      SCOPED_TRACE(std::string(change.name) + ", request " + std::to_string(k) + " of " + std::to_string(served) +
                   " refused");
      const auto form = shownMemo();
      ui::TMemoLines& memoLines = form->Memo->Lines;
      ModalDialogSeen seen;
      {
        const failing_heap::RecoverAtEnd recoverAtEnd;
        seen = WatchModalDialog([&] {
          failing_heap::FailOwnRequest(k);
          click(memoLines);
        });
      }
      EXPECT_TRUE(seen.shown);
      const Entries held = entriesOf(memoLines);
      EXPECT_NE(std::find(leaves.begin(), leaves.end(), held), leaves.end());
      const auto* view = static_cast<const QAbstractScrollArea*>(form->Memo->Widget());
      EXPECT_EQ(view->verticalScrollBar()->maximum() + view->verticalScrollBar()->pageStep(),
                std::max(displayLines(held), view->verticalScrollBar()->pageStep()));
      const QImage shown = OnScreen(*view->viewport());
      memoLines.Clear();
      for (const rtl::UnicodeString& entry : held) memoLines.Add(entry);
      Settle();
      EXPECT_EQ(shown, OnScreen(*view->viewport()));
    }
  }
}
