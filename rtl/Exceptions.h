#pragma once
// The runtime's standard exception classes. Every exception carries its
// message as UTF-16 text; what() gives the same message in UTF-8. The texts
// made for a message are shared between copies, so copying an exception
// takes nothing from the heap, and the out-of-memory error's texts are
// constants in static storage: raising, copying or reporting EOutOfMemory
// needs no memory at all, from the first instruction of the program on.
#include <exception>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "rtl/UnicodeString.h"

namespace rtl {

class Exception : public std::exception {
 public:
  explicit Exception(UnicodeString message);
  // A move copies: the exception moved from keeps its texts, which its
  // message and what() point into.
  Exception(const Exception&) noexcept = default;
  Exception& operator=(const Exception&) noexcept = default;
  std::u16string_view Message() const noexcept { return message_; }
  const char* what() const noexcept override { return utf8_; }

 protected:
  // An exception whose texts are constants: made with nothing from the heap.
  Exception(std::u16string_view message, const char* utf8) noexcept : message_(message), utf8_(utf8) {}

 private:
  struct Texts;

  // message_ and utf8_ point into *texts_, or into constants where texts_ is
  // null; the copies of an exception share its texts.
  std::shared_ptr<const Texts> texts_;
  std::u16string_view message_;
  const char* utf8_;
};

class EConvertError : public Exception {
  using Exception::Exception;
};

class EAssertionFailed : public Exception {
  using Exception::Exception;
};

class EOutOfMemory : public Exception {
 public:
  EOutOfMemory() noexcept;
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

// The runtime's error for the exception being handled; to be called inside a
// catch block of a std::exception. It gives:
// - a runtime error: that error itself, with its class;
// - std::bad_alloc (the heap ran out): the runtime's out-of-memory error,
//   made at its first use with nothing from the heap;
// - any other std::exception: an Exception with its message, kept until the
//   next call, or the out-of-memory error when there is no memory for it.
// The reference to a handled error is valid until its catch block ends.
const Exception& CurrentError() noexcept;

// Writes the parts and a line feed to the standard error stream, taking
// nothing from the heap (the stream is unbuffered): a report that gets out
// when the heap is exhausted.
void WriteErrorLine(std::initializer_list<const char*> parts) noexcept;

// The message of the runtime's own index checks.
inline constexpr char16_t kRangeCheckError[] = u"Range check error";

}  // namespace rtl
