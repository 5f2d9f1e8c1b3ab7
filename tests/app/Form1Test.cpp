/*
 * Drives the shown, active main form with real mouse and key events. It checks the window frame,
 * the control layout and start values, click routing where controls overlap, the tab order, and
 * what Get it! writes to the memo or shows in a modal dialog. form_ comes from the ShownFormTest
 * fixture, and WatchModalDialog reports the dialog a click opens. Each test works only through the
 * form's controls.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include "app/Tessaloom.h"
#include "tests/support/MemoEntries.h"
#include "tests/support/QtTestSupport.h"

namespace {

using Tessaloom::TForm1;
using memo_entries::EntriesOf;

// The memo lines after Get it! with an empty box in Verse mode. They are compared entry by entry
// through EntriesOf, so the wording must match exactly.
const std::vector<rtl::UnicodeString> kVerseInstructions = {
    u"Verse option is selected.",
    u"Please provide any number between 1 and 31102",
    u"and press \"Get it!\" button in order",
    u"to display corresponding verse from",
    u"King James version of the Holy Bible.",
};

// The same lines for Pi Position mode.
const std::vector<rtl::UnicodeString> kPiPositionInstructions = {
    u"Pi Position option is selected.",
    u"Please provide any number between 1 and 10 million",
    u"and press \"Get it!\" button in order",
    u"to display corresponding to the reminder",
    u"of pi position value modulo 31102 verse from",
    u"King James version of the Holy Bible.",
};

class Form1 : public ShownFormTest<TForm1, WindowReady::Active> {
 protected:
  QWidget* Window() const { return form_->Widget(); }
  QWindow* Screen() const { return Window()->windowHandle(); }
  // A point within a control, given in its parent's coordinates as the
  // layout tables give them, mapped to the window.
  QPoint InWindow(const ui::TControl& parent, QPoint point) const { return parent.Widget()->mapTo(Window(), point); }
  // The click is sent through the QWindow, so it reaches whichever widget lies at the point, as a
  // user's click would.
  void ClickInWindow(QPoint point) { QTest::mouseClick(Screen(), Qt::LeftButton, {}, point); }
  // The button widget is clicked directly, with no hit testing.
  void ClickGetIt() { QTest::mouseClick(form_->Button1->Widget(), Qt::LeftButton); }

  struct Place {
    ui::TControl* control;
    const ui::TControl* parent;
    QRect geometry;  // within the parent's inner area
  };
  // The form's controls in their order of creation, each where it belongs.
  std::vector<Place> Places() const {
    // The order matters: the overlap test treats the later entry as the one lying on top.
    return {
        {form_->Panel1, form_.get(), QRect(16, 16, 305, 113)},      {form_->Verse, form_->Panel1, QRect(16, 64, 120, 19)},
        {form_->PiPosition, form_->Panel1, QRect(80, 64, 120, 19)}, {form_->Edit1, form_->Panel1, QRect(16, 24, 273, 30)},
        {form_->Button1, form_->Panel1, QRect(184, 64, 105, 22)},   {form_->Memo1, form_.get(), QRect(16, 144, 305, 297)},
        {form_->Label1, form_.get(), QRect(16, 448, 305, 25)},
    };
  }
};

TEST_F(Form1, TheWindowHasItsTitleAFixedInnerSizeNoMaximizeButtonAndStartsAtTheTopLeft) {
  EXPECT_EQ(Window()->windowTitle(), "Tessaloom/Calculator");
  // The size equals both the minimum and the maximum, so the window cannot be resized.
  EXPECT_EQ(Window()->size(), QSize(334, 485));
  EXPECT_EQ(Window()->minimumSize(), QSize(334, 485));
  EXPECT_EQ(Window()->maximumSize(), QSize(334, 485));
  const Qt::WindowFlags flags = Window()->windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(Window()->pos(), QPoint(0, 0));
}

TEST_F(Form1, TheControlsHaveTheirPlacesAndStartValues) {
  for (const Place& c : Places()) {
    ASSERT_NE(c.control, nullptr);
    SCOPED_TRACE(c.control->Name());
    EXPECT_EQ(c.control->Parent(), c.parent);
    EXPECT_EQ(c.control->Widget()->geometry(), c.geometry);
    EXPECT_TRUE(c.control->Widget()->isVisible());
  }
  EXPECT_EQ(form_->Verse->Text(), u"Verse");
  EXPECT_TRUE(form_->Verse->IsChecked());
  EXPECT_EQ(form_->PiPosition->Text(), u"Pi Position");
  EXPECT_FALSE(form_->PiPosition->IsChecked());
  EXPECT_EQ(form_->Edit1->Text(), u"");
  EXPECT_EQ(form_->Button1->Text(), u"Get it!");
  EXPECT_EQ(form_->Memo1->Lines.Count(), 0);
  EXPECT_FALSE(form_->Label1->Text().empty());
  EXPECT_TRUE(static_cast<QLabel*>(form_->Label1->Widget())->alignment().testFlag(Qt::AlignHCenter));
}

TEST_F(Form1, AClickWhereControlsOverlapReachesTheOneCreatedLater) {
  const std::vector<Place> places = Places();
  std::vector<const ui::TControl*> clicked;
  for (const Place& p : places) {
    // Every control records itself, so a click that reaches the wrong control or several controls
    // shows up in clicked.
    p.control->OnClick = [&clicked, control = p.control](ui::TObject*) { clicked.push_back(control); };
  }
  int overlaps = 0;
  for (auto earlier = places.begin(); earlier != places.end(); ++earlier) {
    for (auto later = earlier + 1; later != places.end(); ++later) {
      const QRect both = earlier->geometry & later->geometry;
      // Rectangles of different parents lie in different coordinates, so only siblings are
      // compared.
      if (later->parent != earlier->parent || both.isEmpty()) continue;
      ++overlaps;
      clicked.clear();
      ClickInWindow(InWindow(*later->parent, both.center()));
      EXPECT_EQ(clicked, std::vector<const ui::TControl*>{later->control})
          << earlier->control->Name() << " under " << later->control->Name();
    }
  }
  // This keeps the test from passing with nothing checked if a layout change removes every
  // overlap.
  EXPECT_GT(overlaps, 0) << "no controls of the form overlap";
}

TEST_F(Form1, AClickOnTheLabelReachesTheFormAndChangesNothing) {
  form_->Edit1->SetText(u"12");
  const QPoint centre = InWindow(*form_, form_->Label1->Widget()->geometry().center());
  // childAt finding no widget shows that the label's centre hits the form itself.
  EXPECT_EQ(Window()->childAt(centre), nullptr);
  ClickInWindow(centre);
  EXPECT_EQ(form_->Memo1->Lines.Count(), 0);
  EXPECT_EQ(form_->Edit1->Text(), u"12");
  EXPECT_TRUE(form_->Verse->IsChecked());
}

TEST_F(Form1, TabMovesTheFocusThroughTheControlsInTheirOrder) {
  form_->Verse->Widget()->setFocus();
  // Focus wraps back to Verse after Memo1, skipping Panel1 and Label1, which the two checks below
  // confirm take no focus.
  const std::vector<const ui::TControl*> order = {form_->PiPosition, form_->Edit1, form_->Button1, form_->Memo1,
                                                  form_->Verse};
  for (const ui::TControl* next : order) {
    QTest::keyClick(Screen(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next->Widget()) << "expected " << next->Name();
  }
  EXPECT_EQ(form_->Panel1->Widget()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(form_->Label1->Widget()->focusPolicy(), Qt::NoFocus);
}

TEST_F(Form1, ReturnInTheEditBoxDoesNothingWhileReturnOrSpaceOnTheButtonRunsCalculator) {
  form_->Edit1->Widget()->setFocus();
  // Return in the edit box must not trigger Button1.
  QTest::keyClick(Screen(), Qt::Key_Return);
  EXPECT_EQ(form_->Memo1->Lines.Count(), 0);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    // The memo is cleared so that each key's output is compared on its own.
    form_->Memo1->Lines.Clear();
    form_->Button1->Widget()->setFocus();
    QTest::keyClick(Screen(), key);
    EXPECT_EQ(EntriesOf(form_->Memo1->Lines), kVerseInstructions);
  }
}

TEST_F(Form1, AnEmptyEditBoxGivesTheInstructionsOfTheCheckedModeAndNothingElse) {
  // A pointer-to-member lets one table select either radio button. PiPosition appears twice to
  // check that a repeated Get it! replaces the memo's lines rather than adding to them.
  const struct {
    ui::TRadioButton* TForm1::*mode;
    const std::vector<rtl::UnicodeString>* instructions;
  } clicks[] = {
      {&TForm1::Verse, &kVerseInstructions},
      {&TForm1::PiPosition, &kPiPositionInstructions},
      {&TForm1::PiPosition, &kPiPositionInstructions},
      {&TForm1::Verse, &kVerseInstructions},
  };
  for (const auto& click : clicks) {
    (form_.get()->*click.mode)->SetIsChecked(true);
    ClickGetIt();
    EXPECT_EQ(EntriesOf(form_->Memo1->Lines), *click.instructions);
  }
}

TEST_F(Form1, TextThatIsNoIntegerShowsTheErrorDialogAndLeavesTheMemoEmpty) {
  // The text has 1 << 20 = 1048576 digits, for checking that the dialog keeps an enormous message
  // bounded.
  const rtl::UnicodeString pasted(1 << 20, u'9');
  const struct {
    rtl::UnicodeString text;
    QString shown;
  } cases[] = {
      {u"abc", "'abc' is not a valid integer value."},
      {u"12a", "'12a' is not a valid integer value."},
      {u" ", "' ' is not a valid integer value."},
      {u"42 ", "'42 ' is not a valid integer value."},
      {u"2147483648", "'2147483648' is not a valid integer value."},
      {u"<i>7</i>", "'<i>7</i>' is not a valid integer value."},
      {pasted + u"x", ""},
  };
  for (ui::TRadioButton* mode : {form_->PiPosition, form_->Verse}) {
    mode->SetIsChecked(true);
    for (const auto& c : cases) {
      // The trace shows only the first 20 units, so the long case stays readable.
      SCOPED_TRACE(rtl::ToUtf8(c.text.substr(0, 20)));
      form_->Edit1->SetText(u"");
      // Filling the memo first shows that an error empties it, rather than leaving it untouched.
      ClickGetIt();
      ASSERT_GT(form_->Memo1->Lines.Count(), 0);
      form_->Edit1->SetText(c.text);
      const ModalDialogSeen seen = WatchModalDialog([this] { ClickGetIt(); });
      ASSERT_TRUE(seen.shown);
      EXPECT_EQ(seen.title, "Error");
      if (c.shown.isEmpty()) {
        // The long text's message starts and ends like the full message but stays under 1000
        // characters.
        EXPECT_TRUE(seen.message.startsWith("'999"));
        EXPECT_TRUE(seen.message.endsWith("99x' is not a valid integer value."));
        EXPECT_LT(seen.message.size(), 1000);
        EXPECT_TRUE(seen.messageFits);
      } else {
        EXPECT_EQ(seen.message, c.shown);
      }
      EXPECT_EQ(seen.buttons, QStringList{"OK"});
      EXPECT_TRUE(seen.closedByReturn);
      EXPECT_EQ(form_->Memo1->Lines.Count(), 0);
      // The edit box keeps the bad text, and the chosen mode stays checked.
      EXPECT_EQ(form_->Edit1->Text(), c.text);
      EXPECT_TRUE(mode->IsChecked());
    }
  }
}

TEST_F(Form1, AValidNumberRaisesNoError) {
  // One text for each form StrToInt accepts: leading spaces, a plus sign, a $ prefix, -0 and the
  // decimal maximum.
  for (const char16_t* text : {u"1", u"  42", u"+5", u"$10", u"-0", u"2147483647"}) {
    form_->Edit1->SetText(text);
    EXPECT_FALSE(WatchModalDialog([this] { ClickGetIt(); }).shown) << rtl::ToUtf8(text);
  }
}

}  // namespace
