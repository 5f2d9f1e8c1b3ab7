#pragma once
#include <cstdint>

#include "rtl/UnicodeString.h"

namespace rtl {

// Text to a signed 32-bit integer. Accepted: leading U+0020 spaces, at most
// one sign, then decimal digits within the signed 32-bit range, or one of the
// prefixes "$", "x", "X", "0x", "0X" and up to FFFFFFFF in hexadecimal, read
// as a two's-complement pattern (a minus sign negates the pattern); nothing
// after the digits. Anything else raises EConvertError with the message
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(const UnicodeString& text);

}  // namespace rtl
