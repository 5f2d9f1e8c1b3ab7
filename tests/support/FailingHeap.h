#pragma once
// This binary's own operator new and delete, for tests of what happens when
// the heap runs out: they count the requests and the blocks handed out and
// not yet returned, and can be told to fail a later request, once (a heap
// that is replenished at once) or from then on (a heap that stays exhausted,
// until it is replenished), or every large request.
//
// What is refused: the requests made with the plain and the nothrow operator
// new (and so with new[]), by this binary's code and by every library that it
// loads, Qt included, from the thread that armed the failure; other threads'
// requests are served and not counted. What is not: the requests made with
// malloc, calloc and realloc, which Qt's own containers (QString, QList,
// QByteArray, and so our code's QStrings) use, and the aligned operator new.
// Qt's code checks few of its malloc results (where one is null it writes
// through it), so refusing them would show how Qt fails, not how the program
// does.
#include <cstddef>
#include <cstdio>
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
//   catch it. Qt's event loop is found by the names of three of its
//   functions; where Qt has one of them no longer, the test stops with a
//   message;
// - Direct: those that this binary's code makes itself, not through a
//   library: their failure reaches the program's code at once, never
//   through a library's code that is not safe for it (Qt's constructors, for
//   one, leave a half-made widget registered when a request inside them
//   fails).
enum class Requests { All, Own, Direct };

// The n-th next request that counts (n >= 1) throws std::bad_alloc; 0 fails
// none.
void FailRequest(long n, Requests counted = Requests::All);

// The n-th next request that counts (n >= 1) and every one after it fail,
// until Replenish.
void ExhaustFromRequest(long n, Requests counted = Requests::All);

// The requests that counted as Own or Direct so far, served or not.
long CountedRequests();
// Whether the request that is to fail has not come yet.
bool FailurePending();

// Every request of `bytes` or more fails, until Replenish.
void RefuseRequestsFrom(std::size_t bytes);

// Every request is served again; no failure is pending.
void Replenish();

// Replenishes the heap when it leaves its scope, also when an exception of the
// code under test leaves it, so that the test can report.
struct ReplenishAtEnd {
  ReplenishAtEnd() = default;
  ReplenishAtEnd(const ReplenishAtEnd&) = delete;
  ReplenishAtEnd& operator=(const ReplenishAtEnd&) = delete;
  ~ReplenishAtEnd() { Replenish(); }
};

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
