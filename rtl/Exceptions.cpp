#include "rtl/Exceptions.h"

#include <utility>

namespace rtl {

Exception::Exception(UnicodeString message) : message_(std::move(message)), utf8_(ToUtf8(message_)) {}

}  // namespace rtl
