#pragma once
// A read-only memo: a list of text entries shown top to bottom, each from a
// new line; a line feed inside an entry begins a further line, and an empty
// entry shows as one empty line. Lines are never wrapped; the memo scrolls
// both ways. The user can select and copy, but not change, the text.
#include <cstdint>
#include <vector>

#include "rtl/UnicodeString.h"
#include "ui/Controls.h"

namespace ui {

// What the memo's view is told about changes of its entries.
class TMemoLinesObserver {
 public:
  // Before the entries change; when it raises, they do not change.
  virtual void EntriesChanging() = 0;
  // Once they have all gone.
  virtual void EntriesCleared() noexcept = 0;

 protected:
  ~TMemoLinesObserver() = default;
};

// The memo's entries, indexed from 0. Adding is cheap: the view catches up
// once per turn of the event loop, not once per entry. Clear and Add give the
// strong guarantee: when they raise (the heap ran out), the entries and what
// the memo shows are as they were.
class TMemoLines {
 public:
  TMemoLines(const TMemoLines&) = delete;
  TMemoLines& operator=(const TMemoLines&) = delete;

  void Clear();
  // Appends `entry` as it is, line feeds included; only NUL characters are
  // dropped. A temporary is moved in rather than copied.
  void Add(const rtl::UnicodeString& entry);
  void Add(rtl::UnicodeString&& entry);
  std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
  // Raises ERangeError for an index outside 0..Count() - 1.
  const rtl::UnicodeString& operator[](std::int32_t index) const;

 private:
  friend class TMemo;
  friend class TMemoStorage;
  TMemoLines() = default;

  std::vector<rtl::UnicodeString> entries_;
  TMemoLinesObserver* observer_ = nullptr;
};

// The memo's entries, held by a base of TMemo that comes before TControl:
// bases are built in the order they are listed, so the entries exist before
// TControl is given the view that draws from them, and the view is deleted
// with TControl before the entries go.
class TMemoStorage {
 protected:
  TMemoStorage() = default;

  TMemoLines Lines;
};

class TMemo : private TMemoStorage, public TControl {
 public:
  explicit TMemo(TComponent* owner);

  using TMemoStorage::Lines;

  void ReadProperty(const TResourceProperty& property) override;
};

}  // namespace ui
