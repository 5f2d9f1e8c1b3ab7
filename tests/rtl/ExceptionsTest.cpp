/*
 * Checks rtl::CurrentError, which, called inside a catch block, gives the exception being handled
 * as an rtl::Exception. The runtime's own errors come back as themselves, std::bad_alloc as
 * EOutOfMemory, and other standard exceptions as a base Exception carrying their text. A second
 * test repeats this while every heap request is refused, where the out-of-memory error must come
 * without taking memory. A third checks that moving an exception leaves the texts of both objects
 * readable.
 */
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "tests/support/FailingHeap.h"

namespace {

// True where the error is of class E or of any class derived from it, since dynamic_cast succeeds
// for derived classes too.
template <class E>
bool IsA(const rtl::Exception* error) {
  return dynamic_cast<const E*>(error) != nullptr;
}

TEST(CurrentError, IsTheHandledRuntimeErrorItselfWithItsClassAndTheRuntimesErrorForTheOthers) {
  const struct {
    const char* raised;
    void (*raise)();
    bool (*isItsClass)(const rtl::Exception*);
    const char16_t* message;
  } cases[] = {
      {"EConvertError", [] { throw rtl::EConvertError(u"'1x' is not a valid integer value"); },
       IsA<rtl::EConvertError>, u"'1x' is not a valid integer value"},
      {"EDivByZero", [] { throw rtl::EDivByZero(u"Division by zero"); }, IsA<rtl::EDivByZero>, u"Division by zero"},
      {"EOutOfMemory", [] { throw rtl::EOutOfMemory(); }, IsA<rtl::EOutOfMemory>, u"Out of memory"},
      {"std::bad_alloc", [] { throw std::bad_alloc(); }, IsA<rtl::EOutOfMemory>, u"Out of memory"},
      {"std::runtime_error", [] { throw std::runtime_error("failed"); }, IsA<rtl::Exception>, u"failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raised);
    try {
      c.raise();
      FAIL() << "nothing raised";
    } catch (const std::exception& caught) {
      // Called inside the handler, so the exception being handled is the one that c.raise() threw.
      const rtl::Exception& error = rtl::CurrentError();
      EXPECT_TRUE(c.isItsClass(&error));
      EXPECT_EQ(error.Message(), c.message);
      // what() gives the message as UTF-8, so the runtime_error case goes from "failed" to UTF-16
      // and back again.
      EXPECT_EQ(std::string(error.what()), rtl::ToUtf8(c.message));
      // A runtime error is not copied: the caller gets the caught object.
      if (const auto* runtimeError = dynamic_cast<const rtl::Exception*>(&caught)) {
        EXPECT_EQ(&error, runtimeError);
      }
    }
  }
}

// Every heap request from the first one fails, and the heap stays exhausted until it is
// replenished.
void ExhaustTheHeap() { failing_heap::ExhaustFromRequest(1); }

TEST(CurrentError, IsTheOutOfMemoryErrorMadeWithNoMemoryWhenTheHeapStaysExhausted) {
  const struct {
    const char* raised;
    void (*raise)();
  } cases[] = {
      {"std::bad_alloc", [] {
         ExhaustTheHeap();
         throw std::bad_alloc();
       }},
      {"EOutOfMemory, made with no memory", [] {
         ExhaustTheHeap();
         throw rtl::EOutOfMemory();
       }},
      {"a foreign error, with no memory to hold its message", [] {
         // Built before the heap is exhausted, so the runtime_error already holds its text when it
         // is thrown; only the conversion of that text for CurrentError finds no memory.
         const std::runtime_error failed("failed");
         ExhaustTheHeap();
         throw failed;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raised);
    bool isOutOfMemory = false;
    bool saysOutOfMemory = false;
    {
      const failing_heap::ReplenishAtEnd replenishAtEnd;
      try {
        c.raise();
      } catch (const std::exception&) {
        // Every request fails until the heap recovers: whatever asked for
        // memory here would fail the test.
        const rtl::Exception& error = rtl::CurrentError();
        isOutOfMemory = IsA<rtl::EOutOfMemory>(&error);
        saysOutOfMemory = error.Message() == u"Out of memory" && std::strcmp(error.what(), "Out of memory") == 0;
      }
    }
    // The results are kept in flags inside the catch block and checked only here, outside the
    // block. Inside it, any memory request fails, including the report that a failed check would
    // build.
    EXPECT_TRUE(isOutOfMemory);
    EXPECT_TRUE(saysOutOfMemory);
  }
}

// An exception moved from keeps its message: one that is moved into
// another, which then goes, still reads its own texts.
TEST(Exception, AMovedFromExceptionKeepsItsMessage) {
  rtl::EConvertError error(u"'1x' is not a valid integer value");
  {
    rtl::EConvertError moved(std::move(error));
    EXPECT_EQ(moved.Message(), u"'1x' is not a valid integer value");
    rtl::EConvertError assigned(u"other");
    // After this move, moved has been the source of two moves, yet the next check still reads its
    // text.
    assigned = std::move(moved);
    EXPECT_STREQ(moved.what(), "'1x' is not a valid integer value");
  }
  EXPECT_EQ(error.Message(), u"'1x' is not a valid integer value");
  EXPECT_STREQ(error.what(), "'1x' is not a valid integer value");
}

}  // namespace
