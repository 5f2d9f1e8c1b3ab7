#pragma once
// Test suites whose cases reach the transforms run once on each of their
// paths: a fixture on OnEachNttPath, its cases TEST_P, and
//   INSTANTIATE_TEST_SUITE_P(Ntt, Fixture, ntt_testing::Paths(), ntt_testing::PathName);
// names them Ntt/Fixture.Case/scalar and, where the processor runs the
// vector path, .../vector. Each case fails unless it ran a transform with
// the kernels of its path and none that the path excludes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/NttPaths.h"

namespace limbs {
// A path in GoogleTest's messages, by its name.
inline void PrintTo(NttPath path, std::ostream* out) { *out << ntt_paths::Name(path); }
}  // namespace limbs

namespace ntt_testing {

using limbs::NttPath;

class OnEachNttPath : public testing::TestWithParam<NttPath> {
 protected:
  OnEachNttPath() : path_(GetParam()) {}

  // What the transforms ran since the case began, or since the last call.
  limbs::NttRecord TakeRecord() {
    const limbs::NttRecord record = limbs::TakeNttRecord();
    ran_ |= record;
    return record;
  }

  void TearDown() override {
    const NttPath path = GetParam();
    TakeRecord();
    EXPECT_FALSE(ntt_paths::LeftPath(ran_, path)) << "the scalar path ran the vector path's kernels";
    EXPECT_TRUE(ran_.Ran(path)) << "no transform ran with the kernels of the " << ntt_paths::Name(path) << " path";
  }

 private:
  ntt_paths::ScopedPath path_;
  limbs::NttRecord ran_;
};

// The paths this processor runs.
inline auto Paths() {
  const auto paths = limbs::AvailableNttPaths();
  return testing::ValuesIn(paths.begin(), paths.end());
}

inline std::string PathName(const testing::TestParamInfo<NttPath>& info) { return ntt_paths::Name(info.param); }

}  // namespace ntt_testing
