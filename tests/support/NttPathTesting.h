#pragma once
// Test suites whose cases reach the transforms run once on each of their
// paths: a fixture on OnEachNttPath, its cases TEST_P, and
//   INSTANTIATE_TEST_SUITE_P(Ntt, Fixture, ntt_testing::Paths(), ntt_testing::PathName);
// names them Ntt/Fixture.Case/scalar and .../vector. Each case must run a
// transform with the kernels of its path and none that the path excludes;
// after the tests, the binary prints the paths whose cases did.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/NttPaths.h"

namespace ntt_testing {

class OnEachNttPath : public testing::TestWithParam<bool> {
 public:
  // The paths whose cases ran on them, scalar and vector.
  static inline bool pathsRun[2] = {};

 protected:
  OnEachNttPath() : path_(GetParam()) {}

  // What the transforms ran since the case began, or since the last call.
  limbs::NttRecord TakeRecord() {
    const limbs::NttRecord record = limbs::TakeNttRecord();
    ran_ |= record;
    return record;
  }

  void TearDown() override {
    const bool vector = GetParam();
    TakeRecord();
    EXPECT_FALSE(ntt_paths::LeftPath(ran_, vector)) << "the scalar path ran the eight-lane kernels";
    EXPECT_TRUE(ran_.Ran(ntt_paths::KernelsOf(vector)))
        << "no transform ran with the kernels of the " << ntt_paths::Name(vector) << " path";
    if (ntt_paths::RanOn(ran_, vector)) pathsRun[vector] = true;
  }

 private:
  ntt_paths::ScopedPath path_;
  limbs::NttRecord ran_;
};

inline auto Paths() { return testing::ValuesIn(ntt_paths::Available()); }

inline std::string PathName(const testing::TestParamInfo<bool>& info) { return ntt_paths::Name(info.param); }

class PathReport : public testing::Environment {
  void TearDown() override {
    const bool* run = OnEachNttPath::pathsRun;
    std::printf("NTT paths run: %s\n", ntt_paths::Describe(run[false], run[true]).c_str());
  }
};
inline testing::Environment* const kPathReport = testing::AddGlobalTestEnvironment(new PathReport);

}  // namespace ntt_testing
