// Not the limbs' interface: internal to numeric/limbs/, it may change without notice.
#pragma once
// The no-overlap preconditions of the word kernels, for their asserts.
#include <cstddef>
#include <functional>

namespace limbs {

// True when a[0..an) and b[0..bn) share no element. std::less orders
// pointers into different arrays too, where < need not.
template <typename T>
bool Disjoint(const T* a, std::size_t an, const T* b, std::size_t bn) {
  const std::less<const T*> before;
  return !before(a, b + bn) || !before(b, a + an);
}

}  // namespace limbs
