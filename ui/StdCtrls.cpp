#include "ui/StdCtrls.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/QtEntry_p.h"
#include "ui/QtText_p.h"

namespace ui {

namespace {

// Button texts are shown as they are: '&' marks no mnemonic.
QString ButtonCaption(const rtl::UnicodeString& text) {
  return ToQString(text).replace(QStringLiteral("&"), QStringLiteral("&&"));
}

template <class Visit>
void VisitControls(TControl& control, const Visit& visit) {
  visit(control);
  for (TControl* child : control.Controls()) VisitControls(*child, visit);
}

TControl& RootOf(TControl& control) {
  TControl* root = &control;
  while (root->Parent()) root = root->Parent();
  return *root;
}

class RadioWidget final : public QtEntry<QRadioButton> {
 public:
  explicit RadioWidget(TRadioButton& owner) : owner_(owner) { setAutoExclusive(false); }

 protected:
  // Takes nothing from the heap and cannot raise: no guard.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  // A click or Space checks the button; on a checked one, it shows the group
  // again, which puts right a screen that a failure left behind.
  void nextCheckState() override {
    Guarded(ReportFailure::Now, [this] { owner_.SetIsChecked(true); });
  }
  // Shows the group as its record is, should memory allow it now: after a
  // first call that could, the second finds nothing to change.
  void Recover(Recovery) noexcept override {
    try {
      owner_.SetIsChecked(owner_.IsChecked());
    } catch (const std::exception&) {
      // The next click on a button of the group shows it.
    }
  }

 private:
  TRadioButton& owner_;
};

class ButtonWidget final : public QtEntry<QPushButton> {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    Guarded(ReportFailure::Now, [this, event] {
      const int key = event->key();
      const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
      if (activates && (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        event->ignore();
      } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) click();
      } else {
        QPushButton::keyPressEvent(event);
      }
    });
  }
};

class LabelWidget final : public QLabel {
 public:
  LabelWidget() {
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
};

}  // namespace

TPanel::TPanel(TComponent* owner) : TControl(owner, new QFrame) {
  auto* frame = static_cast<QFrame*>(Widget());
  frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
}

void TTextControl::SetText(const rtl::UnicodeString& text) {
  text_ = text;
  ShowText();
}

void TTextControl::ReadProperty(const TResourceProperty& property) {
  if (property.name == "Text") {
    SetText(StringValue(property));
  } else {
    TControl::ReadProperty(property);
  }
}

TRadioButton::TRadioButton(TComponent* owner) : TTextControl(owner, new RadioWidget(*this)) {
  SetBounds(0, 0, DefaultWidth, DefaultHeight);
  Connect(static_cast<QRadioButton*>(Widget()), &QAbstractButton::clicked, Widget(), [this] { Click(); });
}

void TRadioButton::ShowText() { static_cast<QRadioButton*>(Widget())->setText(ButtonCaption(Text())); }

void TRadioButton::SetIsChecked(bool checked) {
  if (checked) {
    VisitGroup([](TRadioButton& button) { button.checked_ = false; });
  }
  checked_ = checked;
  ShowGroup();
}

template <class Visit>
void TRadioButton::VisitGroup(const Visit& visit) {
  VisitControls(RootOf(*this), [this, &visit](TControl& control) {
    auto* button = dynamic_cast<TRadioButton*>(&control);
    if (button && InGroupOf(*button)) visit(*button);
  });
}

void TRadioButton::ShowGroup() {
  VisitGroup([](TRadioButton& button) { static_cast<QRadioButton*>(button.Widget())->setChecked(button.checked_); });
}

// Compared in place: a click's check of its group takes nothing from the heap.
bool TRadioButton::InGroupOf(const TRadioButton& other) const {
  return QStringView(groupName_).compare(QStringView(other.groupName_), Qt::CaseInsensitive) == 0;
}

void TRadioButton::ReadProperty(const TResourceProperty& property) {
  if (property.name == "IsChecked") {
    SetIsChecked(BooleanValue(property));
  } else if (property.name == "GroupName") {
    SetGroupName(StringValue(property));
  } else {
    TTextControl::ReadProperty(property);
  }
}

TButton::TButton(TComponent* owner) : TTextControl(owner, new ButtonWidget) {
  Connect(static_cast<QPushButton*>(Widget()), &QAbstractButton::clicked, Widget(), [this] { Click(); });
}

void TButton::ShowText() { static_cast<QPushButton*>(Widget())->setText(ButtonCaption(Text())); }

TLabel::TLabel(TComponent* owner) : TTextControl(owner, new LabelWidget) {}

void TLabel::ShowText() { static_cast<QLabel*>(Widget())->setText(ToQString(Text())); }

void TLabel::ReadProperty(const TResourceProperty& property) {
  if (property.name != "TextSettings.HorzAlign") {
    TTextControl::ReadProperty(property);
    return;
  }
  const std::string& align = IdentifierValue(property);
  Qt::Alignment horizontal;
  if (align == "Leading") {
    horizontal = Qt::AlignLeft;
  } else if (align == "Center") {
    horizontal = Qt::AlignHCenter;
  } else if (align == "Trailing") {
    horizontal = Qt::AlignRight;
  } else {
    ResourceError(property.line, "TextSettings.HorzAlign has no value " + align);
  }
  static_cast<QLabel*>(Widget())->setAlignment(horizontal | Qt::AlignVCenter);
}

}  // namespace ui
