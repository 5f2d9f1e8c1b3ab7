// A process whose heap refuses every request from its very first one, before
// main: the runtime's out-of-memory error must still be there for the first
// std::bad_alloc, with its class and its texts. Run as a program of its own,
// so that nothing has made the error before; it exits with 0 when the error
// is right.
#include <cstdlib>
#include <cstring>
#include <new>

#include "rtl/Exceptions.h"

void* operator new(std::size_t) { throw std::bad_alloc(); }
void* operator new(std::size_t, const std::nothrow_t&) noexcept { return nullptr; }
void operator delete(void*) noexcept {}
void operator delete(void*, std::size_t) noexcept {}

int main() {
  try {
    throw std::bad_alloc();
  } catch (const std::exception&) {
    const rtl::Exception& error = rtl::CurrentError();
    const bool isOutOfMemory = dynamic_cast<const rtl::EOutOfMemory*>(&error) != nullptr &&
                               error.Message() == u"Out of memory" && std::strcmp(error.what(), "Out of memory") == 0;
    rtl::WriteErrorLine({"first error: ", error.what()});
    return isOutOfMemory ? EXIT_SUCCESS : EXIT_FAILURE;
  }
}
