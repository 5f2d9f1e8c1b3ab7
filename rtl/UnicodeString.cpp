/*
 * Converts between UTF-8 and UTF-16 one code point at a time, appending to the output. Both
 * directions put U+FFFD in place of anything they cannot convert instead of failing.
 */
#include "rtl/UnicodeString.h"

namespace rtl {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(UnicodeString& out, char32_t c) {
  // Above U+FFFF: U+1F600 minus 0x10000 is 0xF600, which gives the units 0xD83D and 0xDE00.
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u < 0xDC00; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u < 0xE000; }

}  // namespace

UnicodeString FromUtf8(std::string_view text) {
  UnicodeString out;
  // One unit per byte is reserved, which is an upper bound: no code point takes more UTF-16 units
  // than UTF-8 bytes.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // This is the count of continuation bytes the lead byte promises. The value -1 marks a stray
    // continuation byte, the overlong leads C0 and C1, and any lead above F4.
    const int extra = lead < 0x80 ? 0 : lead < 0xC2 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF5 ? 3 : -1;
    // The mask keeps the lead byte's payload: 0x3F >> 1 = 0x1F for two-byte forms, 0x0F for
    // three-byte and 0x07 for four-byte forms.
    char32_t c = extra <= 0 ? lead : lead & (0x3F >> extra);
    bool valid = extra >= 0 && i + extra < text.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const unsigned char cont = static_cast<unsigned char>(text[i + k]);
      valid = (cont & 0xC0) == 0x80;
      c = (c << 6) | (cont & 0x3F);
    }
    // This rejects overlong three- and four-byte forms, values past U+10FFFF and encoded
    // surrogates. Two-byte overlongs are already excluded by the C2 lower bound.
    valid = valid && !(extra == 2 && c < 0x800) && !(extra == 3 && (c < 0x10000 || c > 0x10FFFF)) &&
            !(c >= 0xD800 && c < 0xE000);
    AppendUtf16(out, valid ? c : kReplacement);
    // After an invalid sequence only the lead byte is consumed, so each bad byte gets its own
    // U+FFFD and a valid sequence that follows is still decoded.
    i += valid ? extra + 1 : 1;
  }
  return out;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // A high surrogate followed by a low one is combined into a single code point of four UTF-8
      // bytes.
      AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

}  // namespace rtl
