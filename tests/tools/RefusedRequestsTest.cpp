#include "tests/support/RefusedRequests.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

using failing_heap::Requests;
using refused_requests::Refusal;
using refused_requests::Refused;

// Makes one request of its own, and gives whether it was served.
bool Served() {
  try {
    int* volatile block = new int(1);  // kept: the compiler may leave out a new that nothing sees
    delete block;
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Work that makes kRequests requests of its own, and notes which of them
// were refused.
constexpr int kRequests = 5;
using RefusedInWork = std::array<bool, kRequests>;

void Work(RefusedInWork& refused) {
  for (bool& request : refused) request = !Served();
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

// Over work of a known number of requests, counted as the program's own or
// as its direct ones (this binary has no Qt, whose event loop could make
// requests), the check runs once for each request and each way, in order,
// after a run that came to its refusal and refused just what that refusal
// says.
TEST(RefusedRequests, EachRequestOfTheWorkIsRefusedInTurnEachWay) {
  for (const Requests requests : {Requests::Own, Requests::Direct}) {
    SCOPED_TRACE(requests == Requests::Own ? "Own" : "Direct");
    RefusedInWork refused{};
    std::vector<std::pair<Refused, long>> checked;
    refused_requests::ForEach(
        requests, {Refused::Once, Refused::UntilReplenished},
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
}

// A refusal that the run does not come to is told apart: the check sees it
// as not reached, and nothing was refused.
TEST(RefusedRequests, ARefusalThatTheRunDoesNotReachIsNotReached) {
  bool firstRun = true;
  RefusedInWork refused{};
  std::vector<bool> reached;
  refused_requests::ForEach(
      Requests::Direct, {Refused::Once},
      [&](const std::function<void()>& arm) {
        arm();
        if (firstRun) Work(refused);  // later runs make no request
        firstRun = false;
      },
      [&](const Refusal& refusal) { reached.push_back(refusal.reached); });
  EXPECT_EQ(reached, std::vector<bool>(kRequests, false));
}

// What a run writes to the standard error stream goes to the check and not
// to the stream, and the first line written there while the heap stays
// exhausted replenishes it: the request after the line is served, unless it
// is the refused one itself. The check runs on a replenished heap.
TEST(RefusedRequests, TheRunsErrorLineIsKeptForTheCheckAndReplenishesTheHeap) {
  RefusedInWork refused{};
  bool servedAfterTheLine = false;
  testing::internal::CaptureStderr();
  refused_requests::ForEach(
      Requests::Direct, {Refused::UntilReplenished},
      [&](const std::function<void()>& arm) {
        arm();
        Work(refused);
        std::fputs("the report\n", stderr);
        servedAfterTheLine = Served();
      },
      [&](const Refusal& refusal) {
        EXPECT_EQ(refusal.of, kRequests + 1);
        EXPECT_EQ(refusal.written, "the report\n");
        EXPECT_EQ(servedAfterTheLine, refusal.request != kRequests + 1);
        EXPECT_TRUE(Served());
      });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The walk stops at the test's first failure: the check that fails is the
// last.
TEST(RefusedRequestsDeathTest, TheWalkStopsAtTheTestsFirstFailure) {
  EXPECT_EXIT(
      {
        RefusedInWork refused{};
        int checks = 0;
        refused_requests::ForEach(
            Requests::Direct, {Refused::Once, Refused::UntilReplenished},
            [&refused](const std::function<void()>& arm) {
              arm();
              Work(refused);
            },
            [&checks](const Refusal&) {
              ++checks;
              ADD_FAILURE() << "the check failed";
            });
        std::exit(checks);
      },
      testing::ExitedWithCode(1), "");
}

}  // namespace
