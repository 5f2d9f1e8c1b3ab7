#include "tests/support/FailingHeap.h"

#include <cstdlib>
#include <new>

namespace {

long liveBlocks = 0;
long failCountdown = 0;     // the request that fails, counted down; 0: none
bool staysExhausted = false;  // that request exhausts the heap until Recover()
bool exhausted = false;       // every request fails

}  // namespace

namespace failing_heap {

long LiveBlocks() { return liveBlocks; }
void FailRequest(long n) {
  failCountdown = n;
  staysExhausted = false;
}

void ExhaustFromRequest(long n) {
  failCountdown = n;
  staysExhausted = true;
}

void Recover() {
  failCountdown = 0;
  staysExhausted = false;
  exhausted = false;
}

}  // namespace failing_heap

// The plain and the nothrow forms (the standard library takes its temporary
// buffers with the latter and returns them with the plain delete), so that
// every block that the plain delete returns came from here. None is inlined,
// so that the compiler does not take the malloc() and free() inside for a
// mismatch with the callers' new and delete.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (exhausted) return nullptr;
  if (failCountdown > 0 && --failCountdown == 0) {
    exhausted = staysExhausted;
    return nullptr;
  }
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr) ++liveBlocks;
  return block;
}
[[gnu::noinline]] void* operator new(std::size_t size) {
  void* block = operator new(size, std::nothrow);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  --liveBlocks;
  std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
[[gnu::noinline]] void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
