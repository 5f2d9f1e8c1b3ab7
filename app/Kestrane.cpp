// The program Kestrane: its units in their order, then the application.
#include "app/Program.h"
#include "app/Tessaloom.h"
#include "data/pi/pi10m.h"
#include "data/verses/DataSet.h"
#include "numeric/cHugeInt.h"
#include "numeric/cHugeIntIOS.h"
#include "numeric/cRandom.h"
#include "numeric/cRandomIOS.h"
#include "rtl/HeapPolicy.h"

namespace {

// Each entry pairs a unit's initialisation with its finalisation; RunProgram initialises them top
// to bottom and finalises them in reverse, so pi10m starts first and ends last.
constexpr rtl::UnitEntry kUnits[] = {
    {pi10m::Initialization, pi10m::Finalization},
    {cRandomIOS::Initialization, cRandomIOS::Finalization},
    {cHugeIntIOS::Initialization, cHugeIntIOS::Finalization},
    {DataSet::Initialization, DataSet::Finalization},
    {Tessaloom::Initialization, Tessaloom::Finalization},
    {cRandom::Initialization, cRandom::Finalization},
    {cHugeInt::Initialization, cHugeInt::Finalization},
};

}  // namespace

int main() {
  // Set before any unit runs, so every allocation, the units' tables included, falls under the
  // policy.
  rtl::SetHeapPolicy();
  // The exit status is 0, or 1 after a start-up failure or a halt.
  return Kestrane::RunProgram(kUnits);
}
