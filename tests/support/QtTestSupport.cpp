/*
 * Provides one QApplication for the whole test run, made and destroyed by a GoogleTest global
 * environment, whose event filter counts every delivered event except timer events. Settle and
 * SettlesWithin use that count to tell when a turn of the event loop did nothing. ModalDialogPoll
 * checks for a new modal dialog every 5 ms through a timer. WatchModalDialog records the first
 * dialog it finds, listing its labels, message views and buttons from top to bottom, then presses
 * Return on it.
 */
#include "tests/support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>
#include <utility>

namespace {

// Counts the events that Qt delivers, but for timers'.
class EventCounter : public QObject {
 public:
  long events = 0;

 protected:
  // Timer events are not counted, so the 5 ms poll timer and other timers cannot keep Settle from
  // ending; returning false lets every event through.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Timer) ++events;
    return false;
  }
};

EventCounter* delivered = nullptr;

class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    // QApplication is given argc_ by reference and argv_ as writable strings, so both are members
    // that outlive app_.
    app_ = std::make_unique<QApplication>(argc_, argv_);
    delivered = &delivered_;
    app_->installEventFilter(delivered);
  }
  void TearDown() override {
    // The application is destroyed first and the pointer cleared after; delivered_ itself lives
    // until the environment is deleted.
    app_.reset();
    delivered = nullptr;
  }

 private:
  int argc_ = 1;
  char name_[16] = "widget-test";
  char* argv_[2] = {name_, nullptr};
  EventCounter delivered_;
  std::unique_ptr<QApplication> app_;
};

// The environment is registered during static initialisation, so every test binary that links this
// file gets the application; GoogleTest owns and deletes it.
[[maybe_unused]] testing::Environment* const kQtEnvironment = testing::AddGlobalTestEnvironment(new QtEnvironment);

template <class Widget>
QList<Widget*> TopToBottom(QDialog& dialog) {
  QList<Widget*> widgets = dialog.findChildren<Widget*>();
  // The stable sort keeps findChildren's order for widgets at the same height.
  std::stable_sort(widgets.begin(), widgets.end(), [&dialog](Widget* a, Widget* b) {
    return a->mapTo(&dialog, QPoint()).y() < b->mapTo(&dialog, QPoint()).y();
  });
  return widgets;
}

// The property that marks a dialog that a poll has found.
constexpr const char* kPolled = "polled";

bool AWidgetIsPainting() {
  const QWidgetList widgets = QApplication::allWidgets();
  return std::any_of(widgets.begin(), widgets.end(),
                     [](const QWidget* widget) { return widget->testAttribute(Qt::WA_WState_InPaintEvent); });
}

void Record(QDialog& dialog, ModalDialogSeen& seen) {
  seen.shown = true;
  seen.openedInAPaint = AWidgetIsPainting();
  seen.title = dialog.windowTitle();
  for (QLabel* label : TopToBottom<QLabel>(dialog)) {
    if (!label->text().isEmpty()) seen.labels << label->text();
  }
  for (QTextEdit* view : TopToBottom<QTextEdit>(dialog)) {
    seen.message += view->toPlainText();
    seen.messageFits = seen.messageFits && view->viewport()->height() >= view->document()->size().height();
  }
  for (QPushButton* button : TopToBottom<QPushButton>(dialog)) seen.buttons << button->text();
}

}  // namespace

ModalDialogPoll::ModalDialogPoll(std::function<void(QDialog&)> opened) {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [opened = std::move(opened)] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The timer fires again while the dialog's own event loop runs, so the property makes sure
    // each dialog is handed to `opened` only once.
    if (!dialog || !dialog->isVisible() || dialog->property(kPolled).toBool()) return;
    dialog->setProperty(kPolled, true);
    opened(*dialog);
  });
  timer_.start();
}

ModalDialogSeen WatchModalDialog(const std::function<void()>& trigger, const std::function<void()>& whileOpen) {
  ModalDialogSeen seen;
  const ModalDialogPoll poll([&seen, &whileOpen](QDialog& dialog) {
    if (seen.shown) {
      dialog.reject();  // a later one: only the first is watched
      return;
    }
    Record(dialog, seen);
    if (whileOpen) whileOpen();
    QWidget* focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(focus, Qt::Key_Return);
    // Return closed the dialog exactly when it is no longer visible; otherwise it is rejected so
    // that trigger can return.
    seen.closedByReturn = !dialog.isVisible();
    if (!seen.closedByReturn) dialog.reject();
  });
  trigger();
  return seen;
}

std::string ReportLine(const std::string& message) {
  return std::string(program_invocation_short_name) + ": " + message + "\n";
}

bool SettlesWithin(long turns) {
  // `before` starts at -1, so at least one turn runs. The loop ends when a turn leaves the count
  // unchanged. With turns = 1, if that one turn delivered an event, turns reaches 0 and the result
  // is false.
  for (long before = -1; before != delivered->events; --turns) {
    if (turns == 0) return false;
    before = delivered->events;
    QApplication::processEvents();
  }
  return true;
}

void Settle() { SettlesWithin(std::numeric_limits<long>::max()); }

QImage OnScreen(const QWidget& widget) {
  const QWidget* window = widget.window();
  // The area is in the window's coordinates because the grab is taken from the window's native
  // handle.
  const QRect area(widget.mapTo(window, QPoint()), widget.size());
  return window->screen()->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height()).toImage();
}
