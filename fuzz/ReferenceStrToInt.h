#pragma once
// The reference parse of the entered text, written apart from rtl::StrToInt:
// the text cut into its parts (spaces, sign, prefix, digits) and each part
// tested on its own. Shared by the targets that check a conversion.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fuzz {

inline std::optional<std::int32_t> ReferenceStrToInt(std::u16string_view text) {
  const std::size_t start = text.find_first_not_of(u' ');
  if (start == std::u16string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);
  bool hex = true;
  if (text.starts_with(u"0x") || text.starts_with(u"0X")) {
    text.remove_prefix(2);
  } else if (text.starts_with(u'$') || text.starts_with(u'x') || text.starts_with(u'X')) {
    text.remove_prefix(1);
  } else {
    hex = false;
  }
  const std::u16string_view allowed = hex ? u"0123456789ABCDEFabcdef" : u"0123456789";
  if (text.empty() || text.find_first_not_of(allowed) != std::u16string_view::npos) return std::nullopt;
  text.remove_prefix(std::min(text.find_first_not_of(u'0'), text.size()));
  if (text.size() > (hex ? 8u : 10u)) return std::nullopt;

  std::uint64_t value = 0;
  for (const char16_t c : text) {
    const std::uint64_t digit = c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10;
    value = value * (hex ? 16 : 10) + digit;
  }
  if (hex) {
    const auto pattern = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
  }
  const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(signedValue);
}

}  // namespace fuzz
