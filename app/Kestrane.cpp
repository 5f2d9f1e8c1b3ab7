// The program Kestrane: its units in their order, then the application.
#include <cstdio>

#include "app/Tessaloom.h"
#include "data/pi/pi10m.h"
#include "data/verses/DataSet.h"
#include "numeric/cHugeInt.h"
#include "numeric/cHugeIntIOS.h"
#include "numeric/cRandom.h"
#include "numeric/cRandomIOS.h"
#include "rtl/Exceptions.h"
#include "rtl/UnitTable.h"

int main() {
  rtl::UnitTable units({
      {"pi10m", pi10m::Initialization, pi10m::Finalization},
      {"cRandomIOS", cRandomIOS::Initialization, cRandomIOS::Finalization},
      {"cHugeIntIOS", cHugeIntIOS::Initialization, cHugeIntIOS::Finalization},
      {"DataSet", DataSet::Initialization, DataSet::Finalization},
      {"Tessaloom", Tessaloom::Initialization, Tessaloom::Finalization},
      {"cRandom", cRandom::Initialization, cRandom::Finalization},
      {"cHugeInt", cHugeInt::Initialization, cHugeInt::Finalization},
  });
  try {
    units.InitializeUnits();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Kestrane: start-up failed: %s\n", e.what());
    return 1;
  }
  units.FinalizeUnits();
  return 0;
}
