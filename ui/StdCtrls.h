#pragma once
// The standard controls: panel, radio button, push button and label.
#include "rtl/UnicodeString.h"
#include "ui/Controls.h"

namespace ui {

// A plain rectangle that holds other controls; it takes no focus.
class TPanel : public TControl {
 public:
  explicit TPanel(TComponent* owner);
};

// A control that shows one text, set by the resource's Text property.
class TTextControl : public TControl {
 public:
  const rtl::UnicodeString& Text() const { return text_; }
  void SetText(const rtl::UnicodeString& text);

  void ReadProperty(const TResourceProperty& property) override;

 protected:
  using TControl::TControl;
  // Puts Text() on the widget.
  virtual void ShowText() = 0;

 private:
  rtl::UnicodeString text_;
};

// Radio buttons of one form whose GroupName is equal, compared without regard
// to letter case (two empty names are equal), exclude each other: when one
// becomes checked, the others of its group become unchecked. A click inside
// an unchecked one (its whole rectangle counts) or Space while it has the
// focus checks it; nothing the user does unchecks a checked one.
//
// IsChecked is the buttons' own record, and the screen shows it: a change of
// the group is made in the record first, whole and with nothing taken from
// the heap, then shown. So when showing it fails (the heap ran out), exactly
// the buttons that were checked, or the one that is checked now, are; the
// failure goes to the caller, and the next showing of the group, such as a
// click's, puts the screen right.
class TRadioButton : public TTextControl {
 public:
  // The size of a radio button whose form resource gives none: the platform's default.
  static constexpr int DefaultWidth = 120, DefaultHeight = 19;

  explicit TRadioButton(TComponent* owner);

  bool IsChecked() const { return checked_; }
  void SetIsChecked(bool checked);
  const rtl::UnicodeString& GroupName() const { return groupName_; }
  void SetGroupName(const rtl::UnicodeString& name) { groupName_ = name; }

  void ReadProperty(const TResourceProperty& property) override;

 protected:
  void ShowText() override;

 private:
  bool InGroupOf(const TRadioButton& other) const;
  // Calls `visit` with each radio button of this one's group, itself included.
  template <class Visit>
  void VisitGroup(const Visit& visit);
  // Shows each button of the group checked or not, as its record says.
  void ShowGroup();

  bool checked_ = false;
  rtl::UnicodeString groupName_;
};

// A push button: a click, or Return or Space with no modifier key while it has
// the focus, runs OnClick. It is never a default button, so Return elsewhere
// does not press it.
class TButton : public TTextControl {
 public:
  explicit TButton(TComponent* owner);

 protected:
  void ShowText() override;
};

// One line of plain text, aligned by TextSettings.HorzAlign (Leading, Center
// or Trailing). A label takes no part in hit-testing: the mouse passes
// through it to what lies beneath, and it takes no focus.
class TLabel : public TTextControl {
 public:
  explicit TLabel(TComponent* owner);

  void ReadProperty(const TResourceProperty& property) override;

 protected:
  void ShowText() override;
};

}  // namespace ui
