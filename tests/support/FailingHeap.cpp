#include "tests/support/FailingHeap.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <stdio.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>

// The allocator behind this binary's malloc, calloc, realloc and operator new:
// the sanitizer's where it checks the heap (its malloc is a weak alias of its
// interceptor), the C library's otherwise.
#if defined(__SANITIZE_ADDRESS__)
#define SYSTEM_ALLOCATION(name) __interceptor_##name
#else
#define SYSTEM_ALLOCATION(name) __libc_##name
#endif
extern "C" void* SYSTEM_ALLOCATION(malloc)(std::size_t size) noexcept;
extern "C" void* SYSTEM_ALLOCATION(calloc)(std::size_t count, std::size_t size) noexcept;
extern "C" void* SYSTEM_ALLOCATION(realloc)(void* block, std::size_t size) noexcept;

// The heap's functions that lie on the stack between the code that takes
// memory and the look at the stack: they are in a section of their own, so
// that the look passes over them by address, whatever the compiler inlined.
#define IN_THE_HEAPS_CODE gnu::section("failing_heap_code")
extern "C" const char __start_failing_heap_code[];
extern "C" const char __stop_failing_heap_code[];

namespace {

// The blocks of every thread; the rest is the arming thread's alone.
std::atomic<long> liveBlocks = 0;
bool armed = false;                                            // a failure or a count is armed, until Replenish()
thread_local bool armingThread = false;                        // this thread armed it
thread_local bool insideTheHeap = false;                       // what the heap takes for itself counts not
long failCountdown = 0;                                        // the request that fails, counted down; 0: none
bool staysExhausted = false;                                   // that request exhausts the heap until Replenish()
bool exhausted = false;                                        // every request fails
std::size_t refusedFrom = SIZE_MAX;                            // every request of this size or more fails
failing_heap::Requests counted = failing_heap::Requests::All;  // the requests that count and fail
long countedRequests = 0;
long countedMallocs = 0;

// Marks the heap's own work for its scope.
struct InsideTheHeap {
  InsideTheHeap() { insideTheHeap = true; }
  ~InsideTheHeap() { insideTheHeap = false; }
  InsideTheHeap(const InsideTheHeap&) = delete;
  InsideTheHeap& operator=(const InsideTheHeap&) = delete;
};

// Stops the test with a message on the real standard error stream, which no
// stream of the test's (ReplenishAtErrorLine's) takes in its place.
[[noreturn]] void Stop(std::initializer_list<const char*> parts) {
  for (const char* part : parts) {
    if (write(STDERR_FILENO, part, std::strlen(part)) < 0) break;
  }
  std::abort();
}

// An address range [start, end).
struct Range {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  bool Holds(const void* address) const {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    return at >= start && at < end;
  }
};

// This binary's code, the heap's own, and the functions inside which Qt's
// event loop does its work, where Qt is loaded.
Range thisBinary;
Range heapsCode;
Range qtsLoop[3];

int FindThisBinary(dl_phdr_info* info, std::size_t, void*) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
    thisBinary.start = info->dlpi_addr + segment.p_vaddr;
    thisBinary.end = thisBinary.start + segment.p_memsz;
  }
  return 1;  // the first object is the program itself
}

// Qt's event dispatchers that the heap knows, those of Qt's graphical
// programs with GLib and without it (QT_NO_GLIB=1): a thread's dispatcher of
// one of these classes, or of a class derived from one, does its loop's work
// inside the processEvents named (the platform's dispatcher with GLib hands
// its work to its base's).
struct KnownDispatcher {
  const char* library;
  const char* metaObject;     // the class's QMetaObject
  const char* processEvents;  // and its processEvents
};
constexpr const char* kQtCore = "libQt6Core.so.6";
constexpr KnownDispatcher kKnownDispatchers[] = {
    {kQtCore, "_ZN20QEventDispatcherGlib16staticMetaObjectE",
     "_ZN20QEventDispatcherGlib13processEventsE6QFlagsIN10QEventLoop17ProcessEventsFlagEE"},
    {"libQt6Gui.so.6", "_ZN23QUnixEventDispatcherQPA16staticMetaObjectE",
     "_ZN23QUnixEventDispatcherQPA13processEventsE6QFlagsIN10QEventLoop17ProcessEventsFlagEE"},
};
static_assert(std::size(kKnownDispatchers) + 1 == std::size(qtsLoop));

// Qt's calls that tell the arming thread's dispatcher, as a C++ member
// function is called: `this` first. Null where Qt is not loaded.
const void* (*dispatcherOfThread)(const void* thread) = nullptr;     // QAbstractEventDispatcher::instance
const void* (*castTo)(const void* metaObject, const void* object) = nullptr;  // QMetaObject::cast
const void* knownClasses[std::size(kKnownDispatchers)] = {};

// The library of that name where it is loaded, else null.
void* Loaded(const char* library) { return dlopen(library, RTLD_NOLOAD | RTLD_LAZY); }

// What the mangled name names in Qt; stops the test where Qt has none, since
// requests would be counted wrongly without it.
void* InQt(void* library, const char* name) {
  void* address = dlsym(library, name);
  if (!address) Stop({"failing heap: no ", name, " in Qt to tell its event loop by\n"});
  return address;
}

// The code of the function of that mangled name in Qt.
Range QtFunction(void* library, const char* name) {
  void* function = InQt(library, name);
  Dl_info info;
  const ElfW(Sym)* symbol = nullptr;
  if (!dladdr1(function, &info, const_cast<void**>(reinterpret_cast<const void**>(&symbol)), RTLD_DL_SYMENT) ||
      !symbol) {
    Stop({"failing heap: no size of ", name, " to tell Qt's event loop by\n"});
  }
  const auto start = reinterpret_cast<std::uintptr_t>(function);
  return {start, start + symbol->st_size};
}

void FindQtsLoop() {
  void* core = Loaded(kQtCore);
  if (!core) return;  // no request comes from a loop of Qt's
  qtsLoop[0] = QtFunction(core, "_ZN23QCoreApplicationPrivate16sendPostedEventsEP7QObjectiP11QThreadData");
  for (std::size_t i = 0; i < std::size(kKnownDispatchers); ++i) {
    const KnownDispatcher& known = kKnownDispatchers[i];
    void* library = Loaded(known.library);
    if (!library) continue;
    knownClasses[i] = InQt(library, known.metaObject);
    qtsLoop[i + 1] = QtFunction(library, known.processEvents);
  }
  dispatcherOfThread = reinterpret_cast<decltype(dispatcherOfThread)>(
      InQt(core, "_ZN24QAbstractEventDispatcher8instanceEP7QThread"));
  castTo = reinterpret_cast<decltype(castTo)>(InQt(core, "_ZNK11QMetaObject4castEPK7QObject"));
}

// Finds the ranges once, and loads what backtrace needs, before any request
// is looked at.
void PrepareToTellWhose() {
  if (thisBinary.end != 0) return;
  dl_iterate_phdr(FindThisBinary, nullptr);
  heapsCode = {reinterpret_cast<std::uintptr_t>(__start_failing_heap_code),
               reinterpret_cast<std::uintptr_t>(__stop_failing_heap_code)};
  FindQtsLoop();
  void* frame[1];
  backtrace(frame, 1);
}

// Stops the test where the arming thread's event dispatcher is none that the
// heap knows: its loop's own requests would count as the program's.
void CheckTheDispatcher() {
  if (!dispatcherOfThread) return;
  const void* dispatcher = dispatcherOfThread(nullptr);
  if (!dispatcher) return;  // no loop runs on this thread
  for (const void* knownClass : knownClasses) {
    if (knownClass && castTo(knownClass, dispatcher)) return;
  }
  Stop({"failing heap: this thread's event dispatcher is of a class whose loop the heap does not know\n"});
}

// Whether the request being made comes from this binary's code: going out
// from the heap's own frames, the next frame of this binary comes before any
// of Qt's event loop; for a direct request, it is the very next frame.
[[IN_THE_HEAPS_CODE]] bool IsOwnRequest(bool direct) {
  const InsideTheHeap inside;  // backtrace may take memory
  void* frames[64];
  const int count = backtrace(frames, std::size(frames));
  // Past a sanitizer's own frames for backtrace, if any, then the heap's.
  int frame = 0;
  while (frame < count && !heapsCode.Holds(frames[frame])) ++frame;
  while (frame < count && heapsCode.Holds(frames[frame])) ++frame;
  if (direct) return frame < count && thisBinary.Holds(frames[frame]);
  for (; frame < count; ++frame) {
    if (thisBinary.Holds(frames[frame])) return true;
    for (const Range& loop : qtsLoop) {
      if (loop.Holds(frames[frame])) return false;
    }
  }
  return false;
}

// Whether the request or the malloc being made counts.
[[IN_THE_HEAPS_CODE]] bool Counts() {
  if (!armingThread || !armed || insideTheHeap) return false;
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

// Whether a request of `size` that counts fails.
bool Refuses(std::size_t size) {
  if (exhausted || size >= refusedFrom) return true;
  if (failCountdown > 0 && --failCountdown == 0) {
    exhausted = staysExhausted;
    return true;
  }
  return false;
}

[[IN_THE_HEAPS_CODE]] void CountMalloc() {
  if (Counts()) ++countedMallocs;
}

}  // namespace

namespace failing_heap {

long LiveBlocks() { return liveBlocks.load(std::memory_order_relaxed); }
long CountedRequests() { return countedRequests; }
long CountedMallocs() { return countedMallocs; }
bool FailurePending() { return failCountdown > 0; }

void FailRequest(long n, Requests whose) {
  if (whose != Requests::All) {
    const InsideTheHeap inside;
    PrepareToTellWhose();
    if (whose == Requests::Own) CheckTheDispatcher();
  }
  armed = true;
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
  armed = true;
  armingThread = true;
  refusedFrom = bytes;
}

void Replenish() {
  armed = false;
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
// every block that the plain delete returns came from here, and their array
// forms, which a sanitizer would serve itself otherwise. None is inlined, so
// that the compiler does not take the malloc() and free() inside for a
// mismatch with the callers' new and delete.
[[gnu::noinline, IN_THE_HEAPS_CODE]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  const bool counts = Counts();
  if (counts) ++countedRequests;
  if (counts && Refuses(size)) return nullptr;
  void* block = SYSTEM_ALLOCATION(malloc)(size == 0 ? 1 : size);
  if (block != nullptr) liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return block;
}
[[gnu::noinline, IN_THE_HEAPS_CODE]] void* operator new(std::size_t size) {
  void* block = operator new(size, std::nothrow);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}
[[gnu::noinline, IN_THE_HEAPS_CODE]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
[[gnu::noinline, IN_THE_HEAPS_CODE]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
[[gnu::noinline]] void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
[[gnu::noinline]] void operator delete[](void* block) noexcept { operator delete(block); }
[[gnu::noinline]] void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }
[[gnu::noinline]] void operator delete[](void* block, const std::nothrow_t&) noexcept { operator delete(block); }

// The C library's allocations, counted as the requests are and never
// refused; what operator new takes for its blocks is not counted again.
extern "C" {
[[IN_THE_HEAPS_CODE]] void* malloc(std::size_t size) noexcept {
  CountMalloc();
  return SYSTEM_ALLOCATION(malloc)(size);
}
[[IN_THE_HEAPS_CODE]] void* calloc(std::size_t count, std::size_t size) noexcept {
  CountMalloc();
  return SYSTEM_ALLOCATION(calloc)(count, size);
}
[[IN_THE_HEAPS_CODE]] void* realloc(void* block, std::size_t size) noexcept {
  CountMalloc();
  return SYSTEM_ALLOCATION(realloc)(block, size);
}
}
