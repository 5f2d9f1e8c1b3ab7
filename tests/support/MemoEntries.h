#pragma once
// What a memo holds, as a list to compare.
#include <vector>

#include "rtl/UnicodeString.h"
#include "ui/Memo.h"

namespace memo_entries {

using MemoEntries = std::vector<rtl::UnicodeString>;

inline MemoEntries EntriesOf(const ui::TMemoLines& lines) {
  MemoEntries entries;
  for (int i = 0; i < lines.Count(); ++i) entries.push_back(lines[i]);
  return entries;
}

}  // namespace memo_entries
