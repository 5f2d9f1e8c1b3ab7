#pragma once
// Support for widget tests: one QApplication for the whole test run (on the
// platform that QT_QPA_PLATFORM names, offscreen under ctest), a fixture with
// a form on the screen, a way to look at a modal dialog while it is open, and
// ways to let the event loop catch up and to look at a widget's pixels.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

// How far a shown form's window must come: exposed, or the active window.
enum class WindowReady { Exposed, Active };

// Builds `form` from the resource that Form::ClassInfo() names and shows it;
// gives whether its window came as far as `ready` says.
template <class Form>
[[nodiscard]] bool LoadAndShow(Form& form, WindowReady ready) {
  form.LoadFromResource(Form::ClassInfo());
  form.Show();
  if (!QTest::qWaitForWindowExposed(form.Widget())) return false;
  if (ready == WindowReady::Exposed) return true;
  form.Widget()->activateWindow();
  return QTest::qWaitForWindowActive(form.Widget());
}

// A fixture with one form of class Form, shown before each test, which
// starts once the window has come as far as kReady says.
template <class Form, WindowReady kReady = WindowReady::Exposed>
class ShownFormTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadAndShow(*form_, kReady)); }

  std::unique_ptr<Form> form_ = std::make_unique<Form>();
};

struct ModalDialogSeen {
  bool shown = false;
  QString title;
  QStringList labels;       // the texts of the dialog's labels, top to bottom
  QString message;          // the text of its message view
  bool messageFits = true;  // the view is high enough for all of its text
  QStringList buttons;
  bool closedByReturn = false;
  bool openedInAPaint = false;  // a widget was inside its paint event: no dialog may open there
};

// For its lifetime, polls the event loop for a modal dialog on the screen,
// and calls `opened` once with each that it finds.
class ModalDialogPoll {
 public:
  explicit ModalDialogPoll(std::function<void(QDialog&)> opened);
  ModalDialogPoll(const ModalDialogPoll&) = delete;
  ModalDialogPoll& operator=(const ModalDialogPoll&) = delete;

 private:
  QTimer timer_;
};

// Runs `trigger`; when a modal dialog opens meanwhile, records what it shows,
// calls `whileOpen` (when given) and presses Return on it, as a user would (a
// later one is closed unseen).
ModalDialogSeen WatchModalDialog(const std::function<void()>& trigger, const std::function<void()>& whileOpen = {});

// The line that the framework writes to the standard error stream for a
// failure whose dialog can't be shown.
std::string ReportLine(const std::string& message);

// Runs the event loop until a turn of it delivers no event but a timer's:
// the layouts and paints that were asked for are done. Takes nothing from
// the heap itself, so that a test can count what the code under test takes.
void Settle();
// As Settle, for `turns` turns at the most; gives whether it settled.
bool SettlesWithin(long turns);

// The pixels of `widget` as they are on the screen (its window's backing
// store), not as it would paint them now.
QImage OnScreen(const QWidget& widget);
