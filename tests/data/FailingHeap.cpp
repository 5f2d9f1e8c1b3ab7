#include "tests/data/FailingHeap.h"

#include <cstdlib>
#include <new>

namespace {

long liveBlocks = 0;
long failCountdown = 0;  // the request that fails, counted down; 0: none

}  // namespace

namespace FailingHeap {

long LiveBlocks() { return liveBlocks; }
void FailRequest(long n) { failCountdown = n; }

}  // namespace FailingHeap

// None of the three is inlined, so that the compiler does not take the
// malloc() and free() inside for a mismatch with the callers' new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (failCountdown > 0 && --failCountdown == 0) throw std::bad_alloc();
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  ++liveBlocks;
  return block;
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  --liveBlocks;
  std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
