#include "ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <QWidget>
#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/EachRefusedRequest.h"
#include "tests/support/FailingHeap.h"
#include "tests/support/QtTestSupport.h"
#include "ui/Forms.h"

namespace {

// Radio buttons in two panels: Plain1 and Plain2 keep the empty group name,
// Named1 and Named2 have the same name in other letter cases, Other is alone.
// The focus order differs from the order of creation: RightBox (Other,
// Named2, Plain2), then LeftBox (Named1, then Plain1, which has no TabOrder),
// then Go.
class TControlsForm : public ui::TForm {
 public:
  ui::TPanel* LeftBox = nullptr;
  ui::TPanel* RightBox = nullptr;
  ui::TRadioButton* Plain1 = nullptr;
  ui::TRadioButton* Named1 = nullptr;
  ui::TRadioButton* Plain2 = nullptr;
  ui::TRadioButton* Named2 = nullptr;
  ui::TRadioButton* Other = nullptr;
  ui::TButton* Go = nullptr;
  int goClicks = 0;

  void GoClick(ui::TObject*) { ++goClicks; }

  static ui::TFormClass ClassInfo() {
    return {"TControlsForm",
            "object ControlsForm: TControlsForm\n"
            "  ClientWidth = 400\n"
            "  ClientHeight = 200\n"
            "  object LeftBox: TPanel\n"
            "    TabOrder = 1\n"
            "    Size.Width = 200\n"
            "    Size.Height = 100\n"
            "    object Plain1: TRadioButton\n"
            "      IsChecked = True\n"
            "    end\n"
            "    object Named1: TRadioButton\n"
            "      TabOrder = 0\n"
            "      Position.Y = 30\n"
            "      GroupName = 'Letters'\n"
            "      IsChecked = True\n"
            "    end\n"
            "  end\n"
            "  object RightBox: TPanel\n"
            "    Position.X = 200\n"
            "    TabOrder = 0\n"
            "    Size.Width = 200\n"
            "    Size.Height = 100\n"
            "    object Plain2: TRadioButton\n"
            "      Text = 'Plain'\n"
            "      TabOrder = 2\n"
            "    end\n"
            "    object Named2: TRadioButton\n"
            "      Position.Y = 30\n"
            "      GroupName = 'LETTERS'\n"
            "      TabOrder = 1\n"
            "    end\n"
            "    object Other: TRadioButton\n"
            "      Position.Y = 60\n"
            "      GroupName = 'Other'\n"
            "      TabOrder = 0\n"
            "      IsChecked = True\n"
            "    end\n"
            "  end\n"
            "  object Go: TButton\n"
            "    Position.Y = 120\n"
            "    TabOrder = 2\n"
            "    Size.Width = 80\n"
            "    Size.Height = 22\n"
            "    OnClick = GoClick\n"
            "  end\n"
            "end\n",
            {ui::PublishedField("LeftBox", &TControlsForm::LeftBox),
             ui::PublishedField("RightBox", &TControlsForm::RightBox),
             ui::PublishedField("Plain1", &TControlsForm::Plain1), ui::PublishedField("Named1", &TControlsForm::Named1),
             ui::PublishedField("Plain2", &TControlsForm::Plain2), ui::PublishedField("Named2", &TControlsForm::Named2),
             ui::PublishedField("Other", &TControlsForm::Other), ui::PublishedField("Go", &TControlsForm::Go)},
            {ui::PublishedMethod("GoClick", &TControlsForm::GoClick)}};
  }
};

class StdCtrls : public ShownFormTest<TControlsForm> {
 protected:
  // The names of the checked radio buttons.
  std::string Checked() const {
    std::string names;
    for (const ui::TRadioButton* radio : {form_->Plain1, form_->Named1, form_->Plain2, form_->Named2, form_->Other}) {
      if (radio->IsChecked()) names += (names.empty() ? "" : " ") + radio->Name();
    }
    return names;
  }
};

TEST_F(StdCtrls, RadioButtonsOfOneGroupExcludeEachOtherAcrossTheFormRegardlessOfCase) {
  ASSERT_EQ(Checked(), "Plain1 Named1 Other");
  enum class Action { Click, ClickAtRightEnd, Space, Uncheck, PressInsideReleaseOutside };
  const struct {
    Action action;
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
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() / 2));
        break;
      case Action::ClickAtRightEnd:
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() - 1, widget->height() - 1));
        break;
      case Action::Space:
        QTest::keyClick(widget, Qt::Key_Space);
        break;
      case Action::Uncheck:
        radio->SetIsChecked(false);
        break;
      case Action::PressInsideReleaseOutside:
        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(5, widget->height() + 20));
        break;
    }
    EXPECT_EQ(Checked(), step.checked);
  }
}

// A click on an unchecked radio button, delivered by the event loop, while
// each request made by the framework's code is refused in turn: the failure
// is reported, and exactly one button of the group is checked, the one that
// was or the clicked one, on the screen as in IsChecked.
TEST_F(StdCtrls, AfterARefusedRequestOfARadioButtonsCheckOneButtonOfTheGroupIsChecked) {
  const std::string line = std::string(program_invocation_short_name) + ": Out of memory\n";
  QWidget* const clicked = form_->Plain2->Widget();
  ModalDialogSeen seen;
  ForEachRefusedRequest(
      failing_heap::Requests::Own, {Refused::Once, Refused::UntilRecovered},
      [&](const std::function<void()>& arm) {
        form_->Plain1->SetIsChecked(true);
        const QPoint at(5, clicked->height() / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
          QCoreApplication::postEvent(
              clicked,
              new QMouseEvent(type, at, clicked->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
        }
        seen = WatchModalDialog([&] {
          arm();
          Settle();
        });
      },
      [&](const Refusal& refusal) {
        if (refusal.reached) EXPECT_TRUE(seen.shown || refusal.written == line) << refusal.written;
        const std::string checked = Checked();
        EXPECT_TRUE(checked == "Plain1 Named1 Other" || checked == "Named1 Plain2 Other") << checked;
        for (const ui::TRadioButton* radio :
             {form_->Plain1, form_->Named1, form_->Plain2, form_->Named2, form_->Other}) {
          EXPECT_EQ(static_cast<const QAbstractButton*>(radio->Widget())->isChecked(), radio->IsChecked())
              << radio->Name();
        }
      });
}

TEST_F(StdCtrls, AButtonRunsOnClickOnAClickAndOnReturnOrSpaceWithoutModifiers) {
  QWidget* button = form_->Go->Widget();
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
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    form_->goClicks = 0;
    QTest::keyClick(button, c.key, c.modifiers);
    EXPECT_EQ(form_->goClicks, c.clicks);
  }
  form_->goClicks = 0;
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(form_->goClicks, 1);
}

TEST_F(StdCtrls, TabFollowsTheTabOrderWithinEachParentAndSkipsPanels) {
  form_->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Widget()));
  form_->Go->Widget()->setFocus();
  for (const ui::TControl* next : std::vector<const ui::TControl*>{form_->Other, form_->Named2, form_->Plain2,
                                                                   form_->Named1, form_->Plain1, form_->Go}) {
    QTest::keyClick(form_->Widget()->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next->Widget()) << "expected " << next->Name();
  }
}

}  // namespace
