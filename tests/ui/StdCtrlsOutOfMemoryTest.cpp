// The standard controls while the heap runs out, refused requests of their
// own code and of the Qt code they call. When an allocation fails inside Qt,
// Qt leaks some of what it held, so these tests run without the leak check.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <functional>
#include <string>

#include "tests/support/FailingHeap.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/RefusedRequests.h"
#include "tests/ui/ControlsForm.h"

namespace {

using StdCtrlsOutOfMemory = ControlsFormTest;

// A click on an unchecked radio button, delivered by the event loop, while
// each request made by the framework's code is refused in turn: the failure
// is reported, and exactly one button of the group is checked, the one that
// was or the clicked one, on the screen as in IsChecked; so already while the
// report's dialog is open, whose event loop runs Qt's handlers meanwhile.
TEST_F(StdCtrlsOutOfMemory, AfterARefusedRequestOfARadioButtonsCheckOneButtonOfTheGroupIsChecked) {
  const std::string line = ReportLine("Out of memory");
  QWidget* const clicked = form_->Plain2->Widget();
  const auto expectTheGroupAsItsRecord = [this](const char* when) {
    SCOPED_TRACE(when);
    const std::string checked = Checked();
    EXPECT_TRUE(checked == "Plain1 Named1 Other" || checked == "Named1 Plain2 Other") << checked;
    for (const ui::TRadioButton* radio : {form_->Plain1, form_->Named1, form_->Plain2, form_->Named2, form_->Other}) {
      EXPECT_EQ(static_cast<const QAbstractButton*>(radio->Widget())->isChecked(), radio->IsChecked())
          << radio->Name();
    }
  };
  ModalDialogSeen seen;
  refused_requests::ForEach(
      failing_heap::Requests::Own, {refused_requests::Refused::Once, refused_requests::Refused::UntilReplenished},
      [&](const std::function<void()>& arm) {
        form_->Plain1->SetIsChecked(true);
        const QPoint at(5, clicked->height() / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
          QCoreApplication::postEvent(
              clicked,
              new QMouseEvent(type, at, clicked->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
        }
        seen = WatchModalDialog(
            [&] {
              arm();
              Settle();
            },
            [&] { expectTheGroupAsItsRecord("while the dialog is open"); });
      },
      [&](const refused_requests::Refusal& refusal) {
        if (refusal.reached) {
          EXPECT_TRUE(seen.shown || refusal.written == line) << refusal.written;
        }
        expectTheGroupAsItsRecord("after the report");
      });
}

}  // namespace
