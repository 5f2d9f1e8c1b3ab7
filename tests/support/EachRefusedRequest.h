#pragma once
// A walk through the heap requests of a piece of work: each request that the
// work makes, counted from a point within it, is refused in turn, and what
// the work leaves is checked after each.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "tests/support/FailingHeap.h"

// How a request is refused: once (a heap that recovers at once), or with
// every request after it too, until the heap recovers (at the report's line
// on the standard error stream, with failing_heap::RecoverAtErrorLine).
enum class Refused { Once, UntilRecovered };

struct Refusal {
  long request;  // from 1
  long of;       // the requests of the run that refused none
  Refused how;
  // The run came to that request. One that did not (a paint more or less
  // than in the counted run, as the window's activation comes and goes)
  // refused nothing.
  bool reached;

  std::string Describe() const {
    return "request " + std::to_string(request) + " of " + std::to_string(of) +
           (how == Refused::Once ? " refused" : " refused and every one after it until the heap recovers");
  }
};

// Runs `run(arm)` once with nothing refused, counting the requests of this
// binary's code (failing_heap::FailOwnRequest) from the point where `run`
// calls `arm`, which takes nothing from the heap; then once for each of them
// and each way of `hows`, that request refused, and after each, once the
// heap has recovered, `check(refusal)`. `check` checks what must hold
// whether or not the run reached its refused request; what holds only after
// a failure, it checks where `refusal.reached`. The walk stops at the test's
// first failure.
inline void ForEachRefusedRequest(std::initializer_list<Refused> hows,
                                  const std::function<void(const std::function<void()>& arm)>& run,
                                  const std::function<void(const Refusal&)>& check) {
  long first = 0;
  run([&first] {
    failing_heap::FailOwnRequest(0);  // counts the requests, and fails none
    first = failing_heap::OwnRequests();
  });
  const long served = failing_heap::OwnRequests() - first;
  failing_heap::Recover();
  ASSERT_GT(served, 0);
  for (const Refused how : hows) {
    for (long k = 1; k <= served && !testing::Test::HasFailure(); ++k) {
      Refusal refusal{k, served, how, false};
      SCOPED_TRACE(refusal.Describe());
      {
        const failing_heap::RecoverAtEnd recoverAtEnd;
        run([k, how] { how == Refused::Once ? failing_heap::FailOwnRequest(k) : failing_heap::ExhaustFromOwnRequest(k); });
        refusal.reached = !failing_heap::FailurePending();
      }
      check(refusal);
    }
  }
}
