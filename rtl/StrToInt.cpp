/*
 * Parses a signed 32-bit integer from UTF-16 text in one pass. It skips spaces, takes an optional
 * sign and an optional hex prefix, then accumulates the digits in 64 bits, checking a limit after
 * each one. Every failure raises the same EConvertError, built from the whole text.
 */
#include "rtl/StrToInt.h"

#include <optional>

#include "rtl/Exceptions.h"

namespace rtl {

namespace {

std::optional<unsigned> DigitValue(char16_t c, unsigned radix) {
  unsigned value;
  if (c >= u'0' && c <= u'9') {
    value = c - u'0';
  } else if (c >= u'A' && c <= u'F') {
    value = c - u'A' + 10;
  } else if (c >= u'a' && c <= u'f') {
    value = c - u'a' + 10;
  } else {
    return std::nullopt;
  }
  // Letters A to F are rejected in decimal, so '12a' fails.
  if (value >= radix) return std::nullopt;
  return value;
}

// Length of a hexadecimal prefix at `pos`, or 0 when there is none.
std::size_t HexPrefixLength(const UnicodeString& text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  const char16_t c = text[pos];
  // Both '$' and a lone 'x' count as prefixes, so '$10' and 'x10' both read 16.
  if (c == u'$' || c == u'x' || c == u'X') return 1;
  if (c == u'0' && pos + 1 < text.size() && (text[pos + 1] == u'x' || text[pos + 1] == u'X')) return 2;
  return 0;
}

[[noreturn]] void RaiseInvalidInteger(const UnicodeString& text) {
  throw EConvertError(u"'" + text + u"' is not a valid integer value");
}

}  // namespace

std::int32_t StrToInt(const UnicodeString& text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == u' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
    negative = text[pos] == u'-';
    ++pos;
  }
  const std::size_t prefix = HexPrefixLength(text, pos);
  const unsigned radix = prefix > 0 ? 16 : 10;
  // Decimal allows one more when the sign is negative, so '-2147483648' passes and '2147483648'
  // fails.
  const std::uint64_t limit = radix == 16 ? 0xFFFFFFFFu : negative ? 2147483648u : 2147483647u;
  pos += prefix;
  // Empty text, or a sign or prefix with nothing after it, is invalid.
  if (pos == text.size()) RaiseInvalidInteger(text);

  std::uint64_t value = 0;
  for (; pos < text.size(); ++pos) {
    const std::optional<unsigned> digit = DigitValue(text[pos], radix);
    if (!digit) RaiseInvalidInteger(text);
    value = value * radix + *digit;
    // Because the check runs after each digit, value never exceeds limit*16+15, so it cannot wrap.
    if (value > limit) RaiseInvalidInteger(text);
  }
  const std::uint32_t pattern = static_cast<std::uint32_t>(value);
  // The negation wraps in unsigned arithmetic: '$FFFFFFFF' gives -1, and '-2147483648' gives the
  // pattern 0x80000000.
  return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

}  // namespace rtl
