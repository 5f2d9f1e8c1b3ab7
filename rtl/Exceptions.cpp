#include "rtl/Exceptions.h"

#include <new>
#include <utility>

namespace rtl {

Exception::Exception(UnicodeString message) : message_(std::move(message)), utf8_(ToUtf8(message_)) {}

Exception CurrentError() {
  try {
    throw;
  } catch (const Exception& E) {
    return E;
  } catch (const std::bad_alloc&) {
    return EOutOfMemory();
  } catch (const std::exception& E) {
    return Exception(FromUtf8(E.what()));
  }
}

}  // namespace rtl
