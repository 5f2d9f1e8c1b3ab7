#pragma once
// 64-bit limbs, the unit of the internal arithmetic of cHugeIntIOS: two of the
// records' 32-bit words, least significant first, make one limb. Working
// arrays of limbs come from the heap and report an exhausted heap as the
// runtime's EOutOfMemory, as the records' blocks do.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "rtl/Exceptions.h"

namespace limbs {

using Limb = std::uint64_t;
using DoubleLimb = unsigned __int128;

template <typename T>
struct HeapAllocator {
  using value_type = T;
  HeapAllocator() = default;
  template <typename U>
  HeapAllocator(const HeapAllocator<U>&) {}

  T* allocate(std::size_t n) {
    void* p = std::malloc(n * sizeof(T));
    if (p == nullptr) throw rtl::EOutOfMemory();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) { std::free(p); }
  friend bool operator==(const HeapAllocator&, const HeapAllocator&) { return true; }
};

using LimbVector = std::vector<Limb, HeapAllocator<Limb>>;

}  // namespace limbs
