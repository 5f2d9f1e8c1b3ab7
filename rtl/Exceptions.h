#pragma once
// The runtime's standard exception classes. Every exception carries its
// message as UTF-16 text; what() gives the same message in UTF-8.
#include <exception>
#include <string>

#include "rtl/UnicodeString.h"

namespace rtl {

class Exception : public std::exception {
 public:
  explicit Exception(UnicodeString message);
  const UnicodeString& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  UnicodeString message_;
  std::string utf8_;
};

class EConvertError : public Exception {
  using Exception::Exception;
};

class EAssertionFailed : public Exception {
  using Exception::Exception;
};

class EOutOfMemory : public Exception {
 public:
  EOutOfMemory() : Exception(u"Out of memory") {}
};

class EIntError : public Exception {
  using Exception::Exception;
};

class EDivByZero : public EIntError {
  using EIntError::EIntError;
};

class ERangeError : public EIntError {
  using EIntError::EIntError;
};

class EIntOverflow : public EIntError {
  using EIntError::EIntError;
};

// The runtime's error for the exception being handled, to be called inside a
// catch block: a runtime error as it is, std::bad_alloc (the heap ran out) as
// EOutOfMemory, any other std::exception as an Exception with its message.
Exception CurrentError();

// The message of the runtime's own index checks.
inline constexpr char16_t kRangeCheckError[] = u"Range check error";

}  // namespace rtl
