#pragma once
// Test suites whose cases reach the transforms run once on each of their
// paths: a fixture on OnEachNttPath, its cases TEST_P, and
//   INSTANTIATE_TEST_SUITE_P(Ntt, Fixture, ntt_testing::Paths(), ntt_testing::PathName);
// names them Ntt/Fixture.Case/scalar and .../vector. After the tests, the
// binary prints which paths ran.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "testsupport/NttPaths.h"

namespace ntt_testing {

class OnEachNttPath : public testing::TestWithParam<bool> {
 protected:
  OnEachNttPath() : path_(GetParam()) {}

 private:
  ntt_paths::ScopedPath path_;
};

inline auto Paths() { return testing::ValuesIn(ntt_paths::Available()); }

inline std::string PathName(const testing::TestParamInfo<bool>& info) { return ntt_paths::Name(info.param); }

class PathReport : public testing::Environment {
  void TearDown() override { std::printf("%s\n", ntt_paths::Summary()); }
};
inline testing::Environment* const kPathReport = testing::AddGlobalTestEnvironment(new PathReport);

}  // namespace ntt_testing
