#include "rtl/Exceptions.h"

#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <utility>

namespace rtl {

struct Exception::Texts {
  UnicodeString message;
  std::string utf8;
};

namespace {

// Made at its first use, with nothing from the heap: its texts are constants.
const EOutOfMemory& OutOfMemoryError() noexcept {
  static const EOutOfMemory error;
  return error;
}

// The error that stands for a foreign exception, until the next one replaces it.
const Exception& ForeignError(const std::exception& E) noexcept {
  static std::optional<Exception> error;
  try {
    error.emplace(FromUtf8(E.what()));
  } catch (const std::bad_alloc&) {
    return OutOfMemoryError();
  }
  return *error;
}

}  // namespace

Exception::Exception(UnicodeString message) {
  std::string utf8 = ToUtf8(message);
  texts_ = std::make_shared<const Texts>(Texts{std::move(message), std::move(utf8)});
  message_ = texts_->message;
  utf8_ = texts_->utf8.c_str();
}

EOutOfMemory::EOutOfMemory() noexcept : Exception(u"Out of memory", "Out of memory") {}

const Exception& CurrentError() noexcept {
  try {
    throw;
  } catch (const Exception& E) {
    return E;
  } catch (const std::bad_alloc&) {
    return OutOfMemoryError();
  } catch (const std::exception& E) {
    return ForeignError(E);
  }
}

void WriteErrorLine(std::initializer_list<const char*> parts) noexcept {
  for (const char* part : parts) std::fputs(part, stderr);
  std::fputc('\n', stderr);
}

}  // namespace rtl
