// Not the framework's interface: internal to ui/, it may change without notice.
#pragma once
// The application's error dialog: headline "Error", the message, one button
// "OK" that Return also presses.
#include <QString>
#include <string_view>

class QWidget;

namespace ui {

// The text that the dialog shows for an exception's message: a full stop is
// appended when the message is not empty and its last character's code is
// above that of '.'; a very long text is shortened to its start and its end
// around an ellipsis, so that the dialog stays quick to lay out.
QString ErrorDialogText(std::u16string_view message);

// Shows the dialog modally and returns when "OK" is pressed.
void ShowErrorDialog(QWidget* parent, std::u16string_view message);

}  // namespace ui
