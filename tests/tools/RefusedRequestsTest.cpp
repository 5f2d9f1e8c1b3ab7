#include "tests/support/RefusedRequests.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

using refused_requests::Refusal;
using refused_requests::Refused;

// Work that makes kRequests requests of its own, and notes which of them
// were refused.
constexpr int kRequests = 5;
using RefusedInWork = std::array<bool, kRequests>;

void Work(RefusedInWork& refused) {
  refused = {};
  for (int i = 0; i < kRequests; ++i) {
    try {
      int* volatile block = new int(i);  // kept: the compiler may leave out a new that nothing sees
      delete block;
    } catch (const std::bad_alloc&) {
      refused[i] = true;
    }
  }
}

// What the work must have refused for a refusal: its request alone, or it
// and every one after it.
RefusedInWork Expected(const Refusal& refusal) {
  RefusedInWork expected{};
  for (int i = 0; i < kRequests; ++i) {
    const long request = i + 1;
    expected[i] = request == refusal.request || (refusal.how == Refused::UntilReplenished && request > refusal.request);
  }
  return expected;
}

// Over work of a known number of requests, the check runs once for each
// request and each way, in order, after a run that came to its refusal and
// refused just what that refusal says.
TEST(RefusedRequests, EachRequestOfTheWorkIsRefusedInTurnEachWay) {
  RefusedInWork refused{};
  std::vector<std::pair<Refused, long>> checked;
  refused_requests::ForEach(
      failing_heap::Requests::Direct, {Refused::Once, Refused::UntilReplenished},
      [&refused](const std::function<void()>& arm) {
        arm();
        Work(refused);
      },
      [&](const Refusal& refusal) {
        checked.emplace_back(refusal.how, refusal.request);
        EXPECT_EQ(refusal.of, kRequests);
        EXPECT_TRUE(refusal.reached);
        EXPECT_EQ(refused, Expected(refusal)) << refusal.Describe();
      });
  std::vector<std::pair<Refused, long>> expected;
  for (const Refused how : {Refused::Once, Refused::UntilReplenished}) {
    for (long request = 1; request <= kRequests; ++request) expected.emplace_back(how, request);
  }
  EXPECT_EQ(checked, expected);
}

// A refusal that the run does not come to is told apart: the check sees it
// as not reached, and nothing was refused.
TEST(RefusedRequests, ARefusalThatTheRunDoesNotReachIsNotReached) {
  bool firstRun = true;
  RefusedInWork refused{};
  std::vector<bool> reached;
  refused_requests::ForEach(
      failing_heap::Requests::Direct, {Refused::Once},
      [&](const std::function<void()>& arm) {
        arm();
        if (firstRun) Work(refused);  // later runs make no request
        firstRun = false;
      },
      [&](const Refusal& refusal) { reached.push_back(refusal.reached); });
  EXPECT_EQ(reached, std::vector<bool>(kRequests, false));
}

}  // namespace
