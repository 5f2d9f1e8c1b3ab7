#pragma once
// A fixed table indexed 1..Count, as the runtime's static arrays are: there
// is no element 0, and an index outside 1..Count raises ERangeError with the
// runtime's "Range check error" before anything is read or written.
#include <array>
#include <cstdint>

#include "rtl/Exceptions.h"

namespace rtl {

template <typename T, std::int32_t Count>
class Table {
  static_assert(Count > 0);

 public:
  static constexpr std::int32_t Low = 1;
  static constexpr std::int32_t High = Count;

  T& operator[](std::int32_t index) { return items_[Offset(index)]; }
  const T& operator[](std::int32_t index) const { return items_[Offset(index)]; }

 private:
  static std::size_t Offset(std::int32_t index) {
    if (index < Low || index > High) throw ERangeError(kRangeCheckError);
    return static_cast<std::size_t>(index - Low);
  }

  std::array<T, Count> items_{};
};

}  // namespace rtl
