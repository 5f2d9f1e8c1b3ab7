#pragma once
// This binary's own operator new and delete, for tests of what happens when
// the heap runs out: they count the requests and the blocks handed out and
// not yet returned, and can be told to fail a later request, once (a heap
// that is replenished at once) or from then on (a heap that stays exhausted,
// until it is replenished), or every large request. The requests count from
// the call that arms the heap (FailRequest, ExhaustFromRequest,
// RefuseRequestsFrom) to Replenish.
//
// What is refused: the requests made with the plain and the nothrow operator
// new (and so with new[]), by this binary's code and by every library that it
// loads, Qt included, from the thread that armed the failure; other threads'
// requests are served and not counted. What is counted by the same rules, but
// never refused: the calls of malloc, calloc and realloc, which Qt's own
// containers (QString, QList, QByteArray, and so our code's QStrings) use.
// Qt's code checks few of its malloc results (where one is null it writes
// through it), so refusing them would show how Qt fails, not how the program
// does; counting them tells whether a piece of work takes anything from the
// heap. Neither counted nor refused: the aligned operator new.
#include <cstddef>
#include <cstdio>
#include <ostream>
#include <string>

namespace failing_heap {

// The blocks handed out and not yet returned.
long LiveBlocks();

// Which requests count and fail:
// - All: every request of the arming thread;
// - Own: those made by code of this binary, itself or through the libraries
//   it calls. A request that Qt makes on its own, from its event loop with no
//   code of this binary's in between, is served and not counted: its failure
//   would go up through Qt's code alone, where nothing of the program's can
//   catch it. Qt's event loop, where Qt is loaded, is found by the names of
//   its functions, and is that of the event dispatcher of the arming thread
//   when it arms, with GLib or without (QT_NO_GLIB=1). Where Qt has one of
//   those functions no longer, or the dispatcher is of another kind, the test
//   stops with a message on the standard error stream (the process's own,
//   even inside ReplenishAtErrorLine);
// - Direct: those that this binary's code makes itself, not through a
//   library: their failure reaches the program's code at once, never
//   through a library's code that is not safe for it (Qt's constructors, for
//   one, leave a half-made widget registered when a request inside them
//   fails).
// Whose a request is, the heap tells from the stack, past its own functions'
// frames, which it finds by their addresses: the answer is the same in every
// build, whatever the compiler inlined.
enum class Requests { All, Own, Direct };

// The n-th next request that counts (n >= 1) throws std::bad_alloc; 0 fails
// none.
void FailRequest(long n, Requests counted = Requests::All);

// The n-th next request that counts (n >= 1) and every one after it fail,
// until Replenish.
void ExhaustFromRequest(long n, Requests counted = Requests::All);

// The requests that counted so far, served or not, and the calls of malloc,
// calloc and realloc.
long CountedRequests();
long CountedMallocs();
// Whether the request that is to fail has not come yet.
bool FailurePending();

// Every request of `bytes` or more fails, until Replenish.
void RefuseRequestsFrom(std::size_t bytes);

// Every request is served again, and none counts until the next arming; no
// failure is pending.
void Replenish();

// Replenishes the heap when it leaves its scope, also when an exception of the
// code under test leaves it, so that the test can report.
struct ReplenishAtEnd {
  ReplenishAtEnd() = default;
  ReplenishAtEnd(const ReplenishAtEnd&) = delete;
  ReplenishAtEnd& operator=(const ReplenishAtEnd&) = delete;
  ~ReplenishAtEnd() { Replenish(); }
};

// What a piece of work took from the heap.
struct Taken {
  long requests = 0;
  long mallocs = 0;  // calls of malloc, calloc and realloc
  bool operator==(const Taken&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Taken& taken) {
  return out << taken.requests << " requests and " << taken.mallocs << " mallocs";
}

// What `work` takes from the heap on this thread, counted as `counted` says;
// nothing is refused.
template <class Work>
Taken TakenBy(Requests counted, Work&& work) {
  const ReplenishAtEnd replenishAtEnd;
  FailRequest(0, counted);
  const long requests = CountedRequests();
  const long mallocs = CountedMallocs();
  work();
  return {CountedRequests() - requests, CountedMallocs() - mallocs};
}

// For its scope, what is written to the standard error stream is kept
// instead of shown, and the first thing written there while the heap is
// exhausted replenishes it: a heap that stays exhausted until the program
// reports its error.
class ReplenishAtErrorLine {
 public:
  ReplenishAtErrorLine();
  ~ReplenishAtErrorLine();
  ReplenishAtErrorLine(const ReplenishAtErrorLine&) = delete;
  ReplenishAtErrorLine& operator=(const ReplenishAtErrorLine&) = delete;

  // What was written so far.
  std::string Written() const;

 private:
  std::FILE* original_;
};

}  // namespace failing_heap
