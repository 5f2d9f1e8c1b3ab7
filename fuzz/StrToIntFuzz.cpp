// rtl::StrToInt on any text: the value, or EConvertError with the whole text
// in its message, exactly as a parse written another way decides.
#include "fuzz/FuzzInput.h"
#include "fuzz/ReferenceStrToInt.h"
#include "rtl/Exceptions.h"
#include "rtl/StrToInt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const rtl::UnicodeString text = fuzz::TextOf(data, size);
  const std::optional<std::int32_t> expected = fuzz::ReferenceStrToInt(text);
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
