/*
 * Implements TControl: it keeps a control, its parent's list of child controls and the Qt widget
 * it owns in step, and reads position, size and tab order from a form resource.
 */
#include "ui/Controls.h"

#include <QWidget>
#include <algorithm>

namespace ui {

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner), widget_(widget) {}

// Owned components go first, then each child control, whose destructor erases it from controls_,
// so the loop ends; the widget is deleted last.
TControl::~TControl() {
  DestroyComponents();
  while (!controls_.empty()) delete controls_.back();
  if (parent_) std::erase(parent_->controls_, this);
  delete widget_;
}

void TControl::SetParent(TControl* parent) {
  if (parent_) std::erase(parent_->controls_, this);
  parent_ = parent;
  if (parent_) parent_->controls_.push_back(this);
  // With no parent, the widget becomes a top-level widget.
  widget_->setParent(parent_ ? parent_->widget_ : nullptr);
  if (parent_) widget_->show();
}

void TControl::SetBounds(int x, int y, int width, int height) { widget_->setGeometry(x, y, width, height); }

void TControl::Click() {
  if (OnClick) OnClick(this);
}

QWidget* TControl::Widget() const { return widget_; }

// Each coordinate property replaces one value of the current geometry and keeps the other three;
// Position.X = 8 on 0,0,75,25 gives 8,0,75,25.
void TControl::ReadProperty(const TResourceProperty& property) {
  const QRect r = widget_->geometry();
  const std::string& name = property.name;
  if (name == "Position.X") {
    SetBounds(IntegerValue(property), r.y(), r.width(), r.height());
  } else if (name == "Position.Y") {
    SetBounds(r.x(), IntegerValue(property), r.width(), r.height());
  } else if (name == "Size.Width") {
    SetBounds(r.x(), r.y(), IntegerValue(property), r.height());
  } else if (name == "Size.Height") {
    SetBounds(r.x(), r.y(), r.width(), IntegerValue(property));
  } else if (name == "TabOrder") {
    tabOrder_ = IntegerValue(property);
  } else {
    ResourceError(property.line, Name() + " has no property " + name);
  }
}

}  // namespace ui
