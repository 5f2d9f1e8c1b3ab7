/*
 * Implements TEdit over a QLineEdit: text is converted through the QtText functions each way, and
 * properties other than Text and the gesture set go on to TControl.
 */
#include "ui/Edit.h"

#include <QLineEdit>
#include <limits>

#include "ui/QtText_p.h"

namespace ui {

namespace {

QLineEdit* LineEdit(const TControl& control) { return static_cast<QLineEdit*>(control.Widget()); }

}  // namespace

TEdit::TEdit(TComponent* owner) : TControl(owner, new QLineEdit) {
  // QLineEdit's default limit of 32767 characters is lifted to int's maximum.
  LineEdit(*this)->setMaxLength(std::numeric_limits<int>::max());
}

rtl::UnicodeString TEdit::Text() const { return FromQString(LineEdit(*this)->text()); }

void TEdit::SetText(const rtl::UnicodeString& text) { LineEdit(*this)->setText(ToQString(text)); }

// Touch gestures matter only for touch input; they are read and ignored.
void TEdit::ReadProperty(const TResourceProperty& property) {
  if (property.name == "Text") {
    SetText(StringValue(property));
  } else if (property.name == "Touch.InteractiveGestures") {
    // SetValue only checks that the value is a set; its result is dropped.
    SetValue(property);
  } else {
    TControl::ReadProperty(property);
  }
}

}  // namespace ui
