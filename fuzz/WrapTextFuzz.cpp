// rtl::WrapText on any text and width: the lines, joined again, are the text
// (no character lost or added), and every line ends where the line rule says.
#include <string_view>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "rtl/WrapText.h"

namespace {

bool IsBreak(char16_t c) { return c == u' ' || c == u'-' || c == u'\t'; }

// The last break among indexes first..last of `rest`, or npos.
std::size_t LastBreak(std::u16string_view rest, std::size_t first, std::size_t last) {
  for (std::size_t i = last + 1; i-- > first;) {
    if (IsBreak(rest[i])) return i;
  }
  return std::u16string_view::npos;
}

std::size_t FirstBreakFrom(std::u16string_view rest, std::size_t from) {
  for (std::size_t i = from; i < rest.size(); ++i) {
    if (IsBreak(rest[i])) return i;
  }
  return std::u16string_view::npos;
}

// Where the line rule ends the first line of `rest` (the index of its break
// character), or npos when `rest` is its own last line.
std::size_t RuleLineEnd(std::u16string_view rest, std::size_t width) {
  if (rest.size() <= width) return std::u16string_view::npos;
  // Characters 2..width, counted from 1.
  const std::size_t inside = width >= 2 ? LastBreak(rest, 1, width - 1) : std::u16string_view::npos;
  if (inside != std::u16string_view::npos) return inside;
  const std::size_t beyond = FirstBreakFrom(rest, width);
  // A break that is the last character starts no empty line.
  return beyond + 1 == rest.size() ? std::u16string_view::npos : beyond;
}

std::vector<std::u16string_view> Split(std::u16string_view text) {
  std::vector<std::u16string_view> parts;
  for (std::size_t lf; (lf = text.find(u'\n')) != std::u16string_view::npos; text.remove_prefix(lf + 1)) {
    parts.push_back(text.substr(0, lf));
  }
  parts.push_back(text);
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // Half the inputs at the lookup's width, the others at 1..128.
  const std::size_t width = data[0] < 128 ? 32 : data[0] - 127;
  const rtl::UnicodeString text = fuzz::TextOf(data + 1, size - 1);
  const rtl::UnicodeString wrapped = rtl::WrapText(text, static_cast<int>(width));

  // A line feed of the text ends a line of its own; each such paragraph
  // comes out as its lines, in order.
  const std::vector<std::u16string_view> lines = Split(wrapped);
  std::size_t line = 0;
  for (const std::u16string_view paragraph : Split(text)) {
    std::u16string_view rest = paragraph;
    for (;;) {
      fuzz::Check(line < lines.size(), "a line is missing", rtl::ToUtf8(text));
      const std::u16string_view got = lines[line++];
      const std::size_t end = RuleLineEnd(rest, width);
      const std::u16string_view want = end == std::u16string_view::npos ? rest : rest.substr(0, end + 1);
      fuzz::Check(got == want, "a line ends in the wrong place", rtl::ToUtf8(got) + " | " + rtl::ToUtf8(want));
      if (end == std::u16string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }
  fuzz::Check(line == lines.size(), "a line is added", rtl::ToUtf8(text));
  return 0;
}
