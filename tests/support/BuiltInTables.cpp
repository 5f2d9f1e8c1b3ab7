// The built-in tables, filled once for a whole test run as the program's
// start-up fills them, and released at its end.
#include <gtest/gtest.h>

#include "data/pi/pi10m.h"
#include "data/verses/DataSet.h"

namespace {

class BuiltInTables : public testing::Environment {
 public:
  void SetUp() override {
    pi10m::Initialization();
    DataSet::Initialization();
  }
  void TearDown() override {
    DataSet::Finalization();
    pi10m::Finalization();
  }
};

[[maybe_unused]] testing::Environment* const kBuiltInTables = testing::AddGlobalTestEnvironment(new BuiltInTables);

}  // namespace
