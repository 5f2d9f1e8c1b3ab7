#pragma once
// A walk through the heap requests of a piece of work: each request that the
// work makes, counted from a point within it, is refused in turn, and what
// the work leaves is checked after each.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "tests/support/FailingHeap.h"

namespace refused_requests {

// How a request is refused: once (a heap that is replenished at once), or
// with every request after it too, until the heap is replenished (at the
// report's line on the standard error stream, with
// failing_heap::ReplenishAtErrorLine).
enum class Refused { Once, UntilReplenished };

struct Refusal {
  long request;  // from 1
  long of;       // the requests of the run that refused none
  Refused how;
  // The run came to that request. One that did not (a paint more or less
  // than in the counted run, as the window's activation comes and goes)
  // refused nothing.
  bool reached;
  std::string written;  // what the run wrote to the standard error stream

  std::string Describe() const {
    return "request " + std::to_string(request) + " of " + std::to_string(of) +
           (how == Refused::Once ? " refused" : " refused and every one after it until the heap is replenished");
  }
};

// Runs `run(arm)` once with nothing refused, counting the `requests` (Own
// or Direct, as failing_heap names them) from the point where `run` calls
// `arm`, which takes nothing from the heap, to the end of `run`; then once
// for each of them and each way of `hows`, that request refused, and after
// each, once the heap is replenished, `check(refusal)`. What `run` writes to
// the standard error stream is kept for `check`, and replenishes a heap that
// stays exhausted (failing_heap::ReplenishAtErrorLine). `check` checks what
// must hold whether or not the run reached its refused request; what holds
// only after a failure, it checks where `refusal.reached`. The walk stops at
// the test's first failure.
inline void ForEach(failing_heap::Requests requests, std::initializer_list<Refused> hows,
                    const std::function<void(const std::function<void()>& arm)>& run,
                    const std::function<void(const Refusal&)>& check) {
  // Runs `run` armed by `arm`; gives whether its refusal was reached, and
  // what it wrote.
  const auto runArmed = [&run](const std::function<void()>& arm, Refusal& refusal) {
    const failing_heap::ReplenishAtEnd replenishAtEnd;
    const failing_heap::ReplenishAtErrorLine replenishAtErrorLine;
    run(arm);
    refusal.reached = !failing_heap::FailurePending();
    failing_heap::Replenish();  // what follows is the test's own
    refusal.written = replenishAtErrorLine.Written();
  };
  long first = 0;
  Refusal counted{};
  runArmed(
      [&first, requests] {
        failing_heap::FailRequest(0, requests);  // counts the requests, and fails none
        first = failing_heap::CountedRequests();
      },
      counted);
  const long served = failing_heap::CountedRequests() - first;
  ASSERT_GT(served, 0);
  for (const Refused how : hows) {
    for (long k = 1; k <= served && !testing::Test::HasFailure(); ++k) {
      Refusal refusal{k, served, how, false, {}};
      SCOPED_TRACE(refusal.Describe());
      runArmed(
          [k, how, requests] {
            how == Refused::Once ? failing_heap::FailRequest(k, requests)
                                 : failing_heap::ExhaustFromRequest(k, requests);
          },
          refusal);
      check(refusal);
    }
  }
}

}  // namespace refused_requests
