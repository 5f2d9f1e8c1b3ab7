/*
 * Splits the text at its existing line feeds and breaks each piece greedily, searching backward
 * from maxCol for a space, hyphen or tab.
 */
#include "rtl/WrapText.h"

#include <string_view>

namespace rtl {

namespace {

bool IsBreakChar(char16_t c) { return c == u' ' || c == u'-' || c == u'\t'; }

// Index (0-based) of the break character that ends the first line of `rest`,
// or npos when `rest` is its own last line.
std::size_t LineEnd(std::u16string_view rest, std::size_t maxCol) {
  // Scans indices maxCol-1 down to 1, so a break character at index 0 never ends a line, and a
  // line cut this way, break included, holds at most maxCol units.
  for (std::size_t i = maxCol; i-- > 1;) {
    if (IsBreakChar(rest[i])) return i;
  }
  for (std::size_t i = maxCol; i < rest.size(); ++i) {
    if (IsBreakChar(rest[i])) return i;
  }
  return std::u16string_view::npos;
}

void WrapLine(std::u16string_view rest, std::size_t maxCol, UnicodeString& out) {
  while (rest.size() > maxCol) {
    const std::size_t end = LineEnd(rest, maxCol);
    // A break that is the last character would leave an empty final line, so the rest is kept
    // whole instead.
    if (end == std::u16string_view::npos || end + 1 == rest.size()) break;
    out.append(rest.substr(0, end + 1));
    out += u'\n';
    rest.remove_prefix(end + 1);
  }
  out.append(rest);
}

}  // namespace

UnicodeString WrapText(const UnicodeString& text, int maxCol) {
  // Any width below 1 is treated as 1, which also keeps the division in the reserve below from
  // dividing by zero.
  const std::size_t width = maxCol < 1 ? 1 : static_cast<std::size_t>(maxCol);
  UnicodeString out;
  out.reserve(text.size() + text.size() / width + 1);
  std::u16string_view rest = text;
  for (std::size_t lf; (lf = rest.find(u'\n')) != std::u16string_view::npos;) {
    WrapLine(rest.substr(0, lf), width, out);
    out += u'\n';
    rest.remove_prefix(lf + 1);
  }
  WrapLine(rest, width, out);
  return out;
}

}  // namespace rtl
