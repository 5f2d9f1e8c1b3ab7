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
#include <memory>
#include <vector>

#include "rtl/Exceptions.h"
#include "tests/support/QtTestSupport.h"
#include "tests/ui/MemoForm.h"
#include "ui/Forms.h"
#include "ui/MemoView_p.h"

namespace {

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
