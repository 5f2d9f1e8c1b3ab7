#pragma once
// The runtime's string: UTF-16 code units, positions counted from 1 by the
// routines that take positions.
#include <string>
#include <string_view>

namespace rtl {

using UnicodeString = std::u16string;

// ASCII or UTF-8 text to UTF-16 (invalid UTF-8 bytes become U+FFFD).
UnicodeString FromUtf8(std::string_view text);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace rtl
