#include "ui/Memo.h"

#include <algorithm>
#include <utility>

#include "rtl/Exceptions.h"
#include "ui/MemoView_p.h"

namespace ui {

void TMemoLines::Clear() {
  observer_->EntriesChanging();
  entries_.clear();
  observer_->EntriesCleared();
}

void TMemoLines::Add(const rtl::UnicodeString& entry) { Add(rtl::UnicodeString(entry)); }

void TMemoLines::Add(rtl::UnicodeString&& entry) {
  observer_->EntriesChanging();
  rtl::UnicodeString& added = entries_.emplace_back(std::move(entry));
  std::erase(added, u'\0');
}

const rtl::UnicodeString& TMemoLines::operator[](std::int32_t index) const {
  if (index < 0 || index >= Count()) throw rtl::ERangeError(rtl::kRangeCheckError);
  return entries_[static_cast<std::size_t>(index)];
}

TMemo::TMemo(TComponent* owner) : TControl(owner, new MemoView(Lines.entries_)) {
  Lines.observer_ = static_cast<MemoView*>(Widget());
}

// The memo is always read-only. Touch gestures, data detectors and the stored
// viewport size matter only for touch input or follow from the memo's size:
// they are read and ignored.
void TMemo::ReadProperty(const TResourceProperty& property) {
  const std::string& name = property.name;
  if (name == "ReadOnly") {
    if (!BooleanValue(property)) ResourceError(property.line, "a memo is always read-only");
  } else if (name == "Touch.InteractiveGestures" || name == "DataDetectorTypes") {
    SetValue(property);
  } else if (name == "Viewport.Width" || name == "Viewport.Height") {
    IntegerValue(property);
  } else {
    TControl::ReadProperty(property);
  }
}

}  // namespace ui
