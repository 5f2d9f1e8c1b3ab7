// The program Kestrane: its units in their order, then the application.
#include "app/Program.h"
#include "app/Tessaloom.h"
#include "data/pi/pi10m.h"
#include "data/verses/DataSet.h"
#include "numeric/cHugeInt.h"
#include "numeric/cHugeIntIOS.h"
#include "numeric/cRandom.h"
#include "numeric/cRandomIOS.h"

int main() {
  return Kestrane::RunProgram({
      {"pi10m", pi10m::Initialization, pi10m::Finalization},
      {"cRandomIOS", cRandomIOS::Initialization, cRandomIOS::Finalization},
      {"cHugeIntIOS", cHugeIntIOS::Initialization, cHugeIntIOS::Finalization},
      {"DataSet", DataSet::Initialization, DataSet::Finalization},
      {"Tessaloom", Tessaloom::Initialization, Tessaloom::Finalization},
      {"cRandom", cRandom::Initialization, cRandom::Finalization},
      {"cHugeInt", cHugeInt::Initialization, cHugeInt::Finalization},
  });
}
