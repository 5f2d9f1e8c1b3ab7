#include "tests/support/FailingHeap.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <stdio.h>
#include <sys/types.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

namespace {

// The blocks of every thread; the rest is the arming thread's alone.
std::atomic<long> liveBlocks = 0;
thread_local bool armingThread = false;                        // this thread armed the failure
long failCountdown = 0;                                        // the request that fails, counted down; 0: none
bool staysExhausted = false;                                   // that request exhausts the heap until Replenish()
bool exhausted = false;                                        // every request fails
std::size_t refusedFrom = SIZE_MAX;                            // every request of this size or more fails
failing_heap::Requests counted = failing_heap::Requests::All;  // the requests that count and fail
long countedRequests = 0;                                      // those counted as Own or Direct

// An address range [start, end).
struct Range {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  bool Holds(const void* address) const {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    return at >= start && at < end;
  }
};

// This binary's code, and the functions of Qt's event loop.
Range thisBinary;
Range qtsLoop[3];
thread_local bool viaPlainNew = false;  // the nothrow operator new runs for the plain one

int FindThisBinary(dl_phdr_info* info, std::size_t, void*) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
    thisBinary.start = info->dlpi_addr + segment.p_vaddr;
    thisBinary.end = thisBinary.start + segment.p_memsz;
  }
  return 1;  // the first object is the program itself
}

// The code of the function of that mangled name; stops the test where there
// is none, since requests would be counted wrongly without it.
Range FunctionNamed(const char* name) {
  void* function = dlsym(RTLD_DEFAULT, name);
  Dl_info info;
  const ElfW(Sym)* symbol = nullptr;
  if (!function || !dladdr1(function, &info, const_cast<void**>(reinterpret_cast<const void**>(&symbol)),
                            RTLD_DL_SYMENT) || !symbol) {
    std::fprintf(stderr, "failing heap: no function %s to tell Qt's event loop by\n", name);
    std::abort();
  }
  const auto start = reinterpret_cast<std::uintptr_t>(function);
  return {start, start + symbol->st_size};
}

// Finds the ranges once, and loads what backtrace needs (from malloc), before
// any request is looked at.
void PrepareOwnRequests() {
  if (thisBinary.end != 0) return;
  dl_iterate_phdr(FindThisBinary, nullptr);
  qtsLoop[0] = FunctionNamed("_ZN23QCoreApplicationPrivate16sendPostedEventsEP7QObjectiP11QThreadData");
  qtsLoop[1] = FunctionNamed("_ZN20QEventDispatcherGlib13processEventsE6QFlagsIN10QEventLoop17ProcessEventsFlagEE");
  qtsLoop[2] = FunctionNamed("_ZN16QCoreApplication13processEventsE6QFlagsIN10QEventLoop17ProcessEventsFlagEE");
  void* frame[1];
  backtrace(frame, 1);
}

// Whether the request being made comes from this binary's code: going out
// from the operators new, the next frame of this binary comes before any of
// Qt's event loop; for a direct request, it is the very next frame. Called
// by the nothrow operator new alone.
[[gnu::noinline]] bool IsOwnRequest(bool direct) {
  void* frames[64];
  const int count = backtrace(frames, std::size(frames));
  // Past a sanitizer's own frame for backtrace, if any, then this
  // function's frame, the nothrow operator new's and the plain one's.
  int frame = 0;
  while (frame < count && !thisBinary.Holds(frames[frame])) ++frame;
  frame += viaPlainNew ? 3 : 2;
  if (direct) return frame < count && thisBinary.Holds(frames[frame]);
  for (; frame < count; ++frame) {
    if (thisBinary.Holds(frames[frame])) return true;
    for (const Range& loop : qtsLoop) {
      if (loop.Holds(frames[frame])) return false;
    }
  }
  return false;
}

// Whether the request being made counts, and may fail.
bool Counts() {
  if (!armingThread) return false;
  switch (counted) {
    case failing_heap::Requests::All:
      return true;
    case failing_heap::Requests::Own:
      return IsOwnRequest(false);
    case failing_heap::Requests::Direct:
      return IsOwnRequest(true);
  }
  return false;
}

}  // namespace

namespace failing_heap {

long LiveBlocks() { return liveBlocks.load(std::memory_order_relaxed); }
long CountedRequests() { return countedRequests; }
bool FailurePending() { return failCountdown > 0; }

void FailRequest(long n, Requests whose) {
  if (whose != Requests::All) PrepareOwnRequests();
  armingThread = true;
  failCountdown = n;
  staysExhausted = false;
  counted = whose;
}

void ExhaustFromRequest(long n, Requests whose) {
  FailRequest(n, whose);
  staysExhausted = true;
}

void RefuseRequestsFrom(std::size_t bytes) {
  Replenish();
  armingThread = true;
  refusedFrom = bytes;
}

void Replenish() {
  failCountdown = 0;
  staysExhausted = false;
  exhausted = false;
  refusedFrom = SIZE_MAX;
  counted = Requests::All;
}

namespace {

// What the error stream received, in a buffer of its own: writing to it
// takes nothing from the heap.
char written[4096];
std::size_t writtenLength = 0;

ssize_t WriteAndReplenish(void*, const char* text, std::size_t size) {
  if (exhausted) Replenish();
  const std::size_t kept = std::min(size, sizeof written - writtenLength);
  std::memcpy(written + writtenLength, text, kept);
  writtenLength += kept;
  return static_cast<ssize_t>(size);
}

}  // namespace

ReplenishAtErrorLine::ReplenishAtErrorLine() : original_(stderr) {
  writtenLength = 0;
  std::FILE* stream = fopencookie(nullptr, "w", {nullptr, WriteAndReplenish, nullptr, nullptr});
  std::setvbuf(stream, nullptr, _IONBF, 0);
  stderr = stream;
}

ReplenishAtErrorLine::~ReplenishAtErrorLine() {
  std::fclose(stderr);
  stderr = original_;
}

std::string ReplenishAtErrorLine::Written() const { return std::string(written, writtenLength); }

}  // namespace failing_heap

// The plain and the nothrow forms (the standard library takes its temporary
// buffers with the latter and returns them with the plain delete), so that
// every block that the plain delete returns came from here. None is inlined,
// so that the compiler does not take the malloc() and free() inside for a
// mismatch with the callers' new and delete.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  const bool counts = Counts();
  viaPlainNew = false;
  if (counts && counted != failing_heap::Requests::All) ++countedRequests;
  if (counts && (exhausted || size >= refusedFrom)) return nullptr;
  if (counts && failCountdown > 0 && --failCountdown == 0) {
    exhausted = staysExhausted;
    return nullptr;
  }
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block != nullptr) liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return block;
}
[[gnu::noinline]] void* operator new(std::size_t size) {
  viaPlainNew = true;
  void* block = operator new(size, std::nothrow);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
[[gnu::noinline]] void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
