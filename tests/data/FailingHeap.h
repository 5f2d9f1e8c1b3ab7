#pragma once
// This binary's own operator new and delete, for tests of what happens when
// the heap runs out: they count the blocks handed out and not yet returned,
// and can be told to fail a later request as an exhausted heap would.

namespace FailingHeap {

// The blocks handed out and not yet returned.
long LiveBlocks();

// The n-th next request (n >= 1) throws std::bad_alloc; 0 fails none.
void FailRequest(long n);

}  // namespace FailingHeap
