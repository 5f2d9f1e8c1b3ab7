#pragma once
// How the process's heap hands out and keeps memory. Set first thing in a
// process: whatever then runs in it runs under the program's own heap.

namespace rtl {

// A request for all the digits of pi allocates and frees some tens of
// megabytes: the parse's work block, the digit string, the memo's entries.
// The heap keeps what is freed (blocks up to 32 MB come from the heap, and
// its top is not handed back below 256 MB), so that the next request reuses
// pages already mapped: faulting fresh pages in again costs more than the
// arithmetic done on them.
//
// The heap keeps ordinary pages. Huge pages (transparent, asked for with
// madvise) were tried for it and made the start and the first request slower
// where they were measured: each fresh 2 MB page took longer to fault in than
// the 512 small pages it replaces.
void SetHeapPolicy();

}  // namespace rtl
