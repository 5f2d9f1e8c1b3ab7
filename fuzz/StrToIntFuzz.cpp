// rtl::StrToInt on any text: the value, or EConvertError with the whole text
// in its message, exactly as a parse written another way decides.
#include <algorithm>
#include <optional>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "rtl/Exceptions.h"
#include "rtl/StrToInt.h"

namespace {

// The reference parse: the text cut into its parts (spaces, sign, prefix,
// digits) and each part tested on its own.
std::optional<std::int32_t> ReferenceStrToInt(std::u16string_view text) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const rtl::UnicodeString text = fuzz::TextOf(data, size);
  const std::optional<std::int32_t> expected = ReferenceStrToInt(text);
  try {
    const std::int32_t value = rtl::StrToInt(text);
    fuzz::Check(expected.has_value(), "accepted an invalid text", rtl::ToUtf8(text));
    fuzz::Check(value == *expected, "wrong value", rtl::ToUtf8(text) + " gave " + std::to_string(value));
  } catch (const rtl::EConvertError& e) {
    fuzz::Check(!expected.has_value(), "rejected a valid text", rtl::ToUtf8(text));
    fuzz::Check(e.Message() == u"'" + text + u"' is not a valid integer value", "wrong message", rtl::ToUtf8(e.Message()));
  }
  return 0;
}
