#pragma once
// A one-line edit box: no filter, no length limit, not read-only, no mask.
// Return in it does nothing.
#include "rtl/UnicodeString.h"
#include "ui/Controls.h"

namespace ui {

class TEdit : public TControl {
 public:
  explicit TEdit(TComponent* owner);

  rtl::UnicodeString Text() const;
  void SetText(const rtl::UnicodeString& text);

  void ReadProperty(const TResourceProperty& property) override;
};

}  // namespace ui
