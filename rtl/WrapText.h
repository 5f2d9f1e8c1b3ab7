#pragma once
#include "rtl/UnicodeString.h"

namespace rtl {

// Wraps text to lines of at most `maxCol` code units where it can: a line
// ends after the last space, hyphen or tab among its characters 2..maxCol;
// when there is none, after the first such character beyond maxCol; when
// there is none at all, the rest is one line. The break character stays at
// the end of its line, lines are joined by one line feed, and no character is
// dropped or added. A line feed already in the text ends a line there and
// the wrap starts afresh after it.
UnicodeString WrapText(const UnicodeString& text, int maxCol);

}  // namespace rtl
