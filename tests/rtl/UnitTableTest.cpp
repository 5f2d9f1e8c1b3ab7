#include "rtl/UnitTable.h"

#include <gtest/gtest.h>

#include <string>

#include "rtl/Exceptions.h"

namespace {

std::string journal;
bool failSecond = false;

void Init1() { journal += "+1"; }
void Fin1() { journal += "-1"; }
void Init2() {
  journal += "+2";
  if (failSecond) throw rtl::EOutOfMemory();
}
void Fin2() { journal += "-2"; }
void Init3() { journal += "+3"; }
void Fin3() { journal += "-3"; }
const rtl::UnitEntry kUnits[] = {{Init1, Fin1}, {Init2, Fin2}, {Init3, Fin3}};

TEST(UnitTable, InitialisesForwardAndFinalisesBackward) {
  journal.clear();
  failSecond = false;
  rtl::UnitTable units(kUnits);
  units.InitializeUnits();
  units.FinalizeUnits();
  units.FinalizeUnits();  // a second halt finalises nothing again
  EXPECT_EQ(journal, "+1+2+3-3-2-1");
}

// The failing unit counts as started: it is finalised first, then the units
// before it, and the units after it never run.
TEST(UnitTable, AFailedInitialisationFinalisesItsUnitAndTheStartedOnesAndGoesOn) {
  journal.clear();
  failSecond = true;
  rtl::UnitTable units(kUnits);
  EXPECT_THROW(units.InitializeUnits(), rtl::EOutOfMemory);
  units.FinalizeUnits();
  EXPECT_EQ(journal, "+1+2-2-1");
}

}  // namespace
