#pragma once
// 64-bit limbs, the unit of the internal arithmetic of cHugeIntIOS: two of the
// records' 32-bit words, least significant first, make one limb. Working
// arrays of limbs come from the heap and report an exhausted heap as the
// runtime's EOutOfMemory, as the records' blocks do. Every kernel writes its
// arrays before it reads them, so a vector's new elements are left as they
// come (default-initialised) rather than zeroed: LimbVector(n) costs no pass
// over memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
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
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const HeapAllocator&, const HeapAllocator&) { return true; }
};

using LimbVector = std::vector<Limb, HeapAllocator<Limb>>;

}  // namespace limbs
