// The program Kestrane: its units in their order, then the application.
#include <malloc.h>

#include "app/Program.h"
#include "app/Tessaloom.h"
#include "data/pi/pi10m.h"
#include "data/verses/DataSet.h"
#include "numeric/cHugeInt.h"
#include "numeric/cHugeIntIOS.h"
#include "numeric/cRandom.h"
#include "numeric/cRandomIOS.h"

int main() {
  // A request for all the digits of pi allocates and frees some tens of
  // megabytes. The heap keeps what is freed (blocks up to 32 MB come from the
  // heap, and its top is not handed back below 256 MB), so that the next
  // request reuses pages already mapped: faulting fresh pages in again costs
  // more here than the arithmetic done on them.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  return Kestrane::RunProgram({
      {pi10m::Initialization, pi10m::Finalization},
      {cRandomIOS::Initialization, cRandomIOS::Finalization},
      {cHugeIntIOS::Initialization, cHugeIntIOS::Finalization},
      {DataSet::Initialization, DataSet::Finalization},
      {Tessaloom::Initialization, Tessaloom::Finalization},
      {cRandom::Initialization, cRandom::Finalization},
      {cHugeInt::Initialization, cHugeInt::Finalization},
  });
}
