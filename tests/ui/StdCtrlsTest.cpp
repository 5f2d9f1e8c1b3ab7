/*
 * Widget tests of the standard controls on the form that ControlsFormTest builds: radio groups, a
 * button's keys, and the focus order of Tab. Each test drives the Qt widgets with QTest events,
 * then checks the framework's state through Checked(), the click counter goClicks or the focused
 * widget.
 */
#include "ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FailingHeap.h"
#include "tests/support/QtTestSupport.h"
#include "tests/ui/ControlsForm.h"
#include "ui/Forms.h"

namespace {

using StdCtrls = ControlsFormTest;

// The steps run in order on one form, and each starts from the state the step before left, so
// reordering the table changes every later expectation; for example, the first click on Plain2
// turns "Plain1 Named1 Other" into "Named1 Plain2 Other".
TEST_F(StdCtrls, RadioButtonsOfOneGroupExcludeEachOtherAcrossTheFormRegardlessOfCase) {
  ASSERT_EQ(Checked(), "Plain1 Named1 Other");
  enum class Action { Click, ClickAtRightEnd, Space, Uncheck, PressInsideReleaseOutside };
  const struct {
    Action action;
    // A pointer to a member of TControlsForm, so the table names each button once and the loop
    // reads it from the test's form.
    ui::TRadioButton* TControlsForm::*target;
    const char* checked;
  } steps[] = {
      {Action::Click, &TControlsForm::Plain2, "Named1 Plain2 Other"},  // empty names are equal
      {Action::Click, &TControlsForm::Plain2, "Named1 Plain2 Other"},  // the checked one stays checked
      {Action::Space, &TControlsForm::Plain2, "Named1 Plain2 Other"},
      {Action::Space, &TControlsForm::Named2, "Plain2 Named2 Other"},  // 'Letters' equals 'LETTERS'
      {Action::Uncheck, &TControlsForm::Other, "Plain2 Named2"},       // unchecking tells no other
      {Action::PressInsideReleaseOutside, &TControlsForm::Plain1, "Plain2 Named2"},
      {Action::ClickAtRightEnd, &TControlsForm::Plain1, "Plain1 Named2"},  // the whole rectangle counts
      {Action::Click, &TControlsForm::Named1, "Plain1 Named1"},
  };
  for (const auto& step : steps) {
    ui::TRadioButton* radio = form_.get()->*step.target;
    SCOPED_TRACE(radio->Name());
    QWidget* widget = radio->Widget();
    switch (step.action) {
      case Action::Click:
        // A point 5 pixels from the left edge at half the height lands inside the button.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() / 2));
        break;
      case Action::ClickAtRightEnd:
        // The bottom-right pixel, (width - 1, height - 1), is the last point inside the widget's
        // rectangle.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() - 1, widget->height() - 1));
        break;
      case Action::Space:
        QTest::keyClick(widget, Qt::Key_Space);
        break;
      case Action::Uncheck:
        radio->SetIsChecked(false);
        break;
      case Action::PressInsideReleaseOutside:
        // The release 20 pixels below the widget is outside it, so Qt counts no click and the
        // group stays as it was.
        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(5, widget->height() + 20));
        break;
    }
    EXPECT_EQ(Checked(), step.checked);
  }
}

// A change of the group is made in the record with nothing taken from the
// heap. Checking a button that is checked already, of each group, makes the
// whole change in the record and shows the group as the screen shows it
// already, which takes nothing either: so it takes nothing at all.
TEST_F(StdCtrls, ARadioButtonsChangeOfItsGroupInTheRecordTakesNothingFromTheHeap) {
  // Each of these buttons starts checked, and TakenBy's result is compared with an empty Taken{},
  // so any heap request during SetIsChecked fails the check.
  for (ui::TRadioButton* const radio : {form_->Plain1, form_->Named1, form_->Other}) {
    SCOPED_TRACE(radio->Name());
    EXPECT_EQ(failing_heap::TakenBy(failing_heap::Requests::All, [radio] { radio->SetIsChecked(true); }),
              failing_heap::Taken{});
  }
  EXPECT_EQ(Checked(), "Plain1 Named1 Other");
}

TEST_F(StdCtrls, AButtonRunsOnClickOnAClickAndOnReturnOrSpaceWithoutModifiers) {
  QWidget* button = form_->Go->Widget();
  // The Enter key of the keypad comes with KeypadModifier and still clicks, while Shift or Control
  // with Return or Space, or a letter, gives no click.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, 1},     {Qt::Key_Enter, Qt::KeypadModifier, 1},
      {Qt::Key_Space, Qt::NoModifier, 1},      {Qt::Key_Return, Qt::ShiftModifier, 0},
      {Qt::Key_Space, Qt::ControlModifier, 0}, {Qt::Key_A, Qt::NoModifier, 0},
  };
  for (const auto& c : cases) {
    // The trace names the key with its modifiers, e.g. "Shift+Return", so a failing case can be
    // told apart.
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    // The counter is reset for each case, so a case expecting 0 is not affected by the click of
    // the case before it.
    form_->goClicks = 0;
    QTest::keyClick(button, c.key, c.modifiers);
    EXPECT_EQ(form_->goClicks, c.clicks);
  }
  form_->goClicks = 0;
  // With no position given, QTest clicks at the centre of the widget.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(form_->goClicks, 1);
}

TEST_F(StdCtrls, TabFollowsTheTabOrderWithinEachParentAndSkipsPanels) {
  // Key events reach a focused widget only in an active window, so the test waits for activation
  // before giving Go the focus.
  form_->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Widget()));
  form_->Go->Widget()->setFocus();
  // The last Tab brings the focus back to Go, so the list checks that the focus chain closes on
  // itself.
  for (const ui::TControl* next : std::vector<const ui::TControl*>{form_->Other, form_->Named2, form_->Plain2,
                                                                   form_->Named1, form_->Plain1, form_->Go}) {
    // Tab is sent to the window rather than to a widget, so Qt's own focus chain chooses the next
    // control.
    QTest::keyClick(form_->Widget()->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next->Widget()) << "expected " << next->Name();
  }
}

}  // namespace
