#pragma once
// Support for widget tests: one QApplication for the whole test run (on the
// platform that QT_QPA_PLATFORM names, offscreen under ctest), and a way to
// look at a modal dialog while it is open.
#include <QString>
#include <QStringList>
#include <functional>

struct ModalDialogSeen {
  bool shown = false;
  QString title;
  QStringList labels;       // the texts of the dialog's labels, top to bottom
  QString message;          // the text of its message view
  bool messageFits = true;  // the view is high enough for all of its text
  QStringList buttons;
  bool closedByReturn = false;
};

// Runs `trigger`; when a modal dialog opens meanwhile, records what it shows
// and presses Return on it, as a user would.
ModalDialogSeen WatchModalDialog(const std::function<void()>& trigger);
