#pragma once
// TControl: a component with a place on the screen. Each control owns one Qt
// widget (held as a QWidget behind this header, so that code using the
// framework never sees Qt); a control's parent is the control that contains
// it, and its position is that of its top-left corner within the parent's
// inner area, in logical pixels.
#include <cstdint>
#include <vector>

#include "ui/Classes.h"
#include "ui/FormResource.h"

class QWidget;

namespace ui {

class TControl : public TComponent {
 public:
  ~TControl() override;

  TControl* Parent() const { return parent_; }
  void SetParent(TControl* parent);
  // The controls whose parent this is, in order of creation.
  const std::vector<TControl*>& Controls() const { return controls_; }

  void SetBounds(int x, int y, int width, int height);
  // The position in the focus order among the controls of the same parent;
  // -1 when none is set (the control comes after those that have one).
  std::int32_t TabOrder() const { return tabOrder_; }

  // Runs OnClick, if set, and raises what it raises. The framework runs it
  // when the user clicks the control, through its exception handling
  // (ui/Dispatch_p.h).
  TNotifyEvent OnClick;
  void Click();

  // The Qt widget that shows this control (for the framework and tests).
  QWidget* Widget() const;

  // Applies one property of the form resource; an unknown name is an error.
  virtual void ReadProperty(const TResourceProperty& property);

 protected:
  TControl(TComponent* owner, QWidget* widget);

 private:
  TControl* parent_ = nullptr;
  std::vector<TControl*> controls_;
  QWidget* widget_;
  std::int32_t tabOrder_ = -1;
};

}  // namespace ui
