#pragma once
// This binary's own operator new and delete, for tests of what happens when
// the heap runs out: they count the blocks handed out and not yet returned,
// and can be told to fail a later request, once (a heap that recovers) or
// from then on (a heap that stays exhausted).

namespace failing_heap {

// The blocks handed out and not yet returned.
long LiveBlocks();

// The n-th next request (n >= 1) throws std::bad_alloc; 0 fails none.
void FailRequest(long n);

// The n-th next request (n >= 1) and every one after it fail, until Recover.
void ExhaustFromRequest(long n);

// Every request is served again; no failure is pending.
void Recover();

// Recovers the heap when it leaves its scope, also when an exception of the
// code under test leaves it, so that the test can report.
struct RecoverAtEnd {
  RecoverAtEnd() = default;
  RecoverAtEnd(const RecoverAtEnd&) = delete;
  RecoverAtEnd& operator=(const RecoverAtEnd&) = delete;
  ~RecoverAtEnd() { Recover(); }
};

}  // namespace failing_heap
