#include "tests/support/FailingHeap.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QString>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <tuple>

#include "tests/support/QtTestSupport.h"

namespace {

using failing_heap::Requests;
using failing_heap::Taken;

// Counts that a case expects where Qt's code decides how many: one or more,
// or any.
constexpr long kSome = -1;
constexpr long kAny = -2;

bool Matches(long expected, long counted) {
  return expected == kAny || (expected == kSome ? counted > 0 : counted == expected);
}

// Work on a shown window, and what it takes from the heap as each way of
// counting sees it: every request, the program's own, or its direct ones.
struct Case {
  const char* what;
  std::function<void(QWidget& window)> before;  // done before the count, may be empty
  std::function<void()> work;
  Taken all, own, direct;
};

// Keeps a block that nothing reads, which the compiler might otherwise not
// take at all.
void* volatile kept = nullptr;
template <class T>
T* Kept(T* block) {
  kept = block;
  return block;
}

TEST(FailingHeap, EachRequestAndMallocCountsAsWhoseItIs) {
  static const char16_t kLongText[] = u"a text far too long to be kept inside a QString's own object";
  const Case cases[] = {
      {"the test's new", {}, [] { delete Kept(new int(1)); }, {1, 0}, {1, 0}, {1, 0}},
      {"the test's new[]", {}, [] { delete[] Kept(new int[4]); }, {1, 0}, {1, 0}, {1, 0}},
      {"the test's nothrow new", {}, [] { delete Kept(new (std::nothrow) int(1)); }, {1, 0}, {1, 0}, {1, 0}},
      {"the test's nothrow new[]", {}, [] { delete[] Kept(new (std::nothrow) int[4]); }, {1, 0}, {1, 0}, {1, 0}},
      {"the test's malloc, calloc and realloc",
       {},
       [] {
         std::free(Kept(std::realloc(Kept(std::malloc(8)), 64)));
         std::free(Kept(std::calloc(4, 8)));
       },
       {0, 3},
       {0, 3},
       {0, 3}},
      {"a long QString that the test makes",
       {},
       [] { const QString text(reinterpret_cast<const QChar*>(kLongText), std::size(kLongText) - 1); },
       {0, kSome},
       {0, kSome},
       {0, 0}},
      {"a widget that the test makes", {}, [] { const QWidget widget; }, {kSome, kSome}, {kSome, kSome}, {0, 0}},
      {"the resize and the paint that Qt's event loop does on its own",
       [](QWidget& window) { window.resize(window.size() + QSize(1, 1)); },
       [] { Settle(); },
       {kSome, kAny},
       {0, 0},
       {0, 0}},
      {"the test's call that Qt's event loop makes",
       [](QWidget& window) {
         QMetaObject::invokeMethod(
             &window,
             [] {
               delete Kept(new int(1));
               std::free(Kept(std::malloc(8)));
             },
             Qt::QueuedConnection);
       },
       [] { Settle(); },
       {kSome, kSome},
       {1, 1},
       {1, 1}},
  };
  QWidget window;
  window.resize(100, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const Case& c : cases) {
    for (const auto& [counted, name, expected] : {std::tuple{Requests::All, "All", c.all},
                                                  std::tuple{Requests::Own, "Own", c.own},
                                                  std::tuple{Requests::Direct, "Direct", c.direct}}) {
      Settle();
      if (c.before) c.before(window);
      const Taken taken = failing_heap::TakenBy(counted, c.work);
      EXPECT_TRUE(Matches(expected.requests, taken.requests) && Matches(expected.mallocs, taken.mallocs))
          << c.what << ", counted as " << name << ": " << taken;
    }
  }
}

TEST(FailingHeap, AnExhaustedHeapRefusesEveryRequestAndServesEveryMalloc) {
  bool refused = false;
  bool served = false;
  {
    const failing_heap::ReplenishAtEnd replenishAtEnd;
    failing_heap::ExhaustFromRequest(1);
    try {
      Kept(new int(1));
    } catch (const std::bad_alloc&) {
      refused = true;
    }
    served = Kept(std::malloc(8)) != nullptr;
    std::free(kept);
  }
  EXPECT_TRUE(refused);
  EXPECT_TRUE(served);
}

// An event dispatcher of the test's own, whose loop the heap cannot know.
class TestsDispatcher final : public QAbstractEventDispatcher {
 public:
  bool processEvents(QEventLoop::ProcessEventsFlags) override { return false; }
  void registerSocketNotifier(QSocketNotifier*) override {}
  void unregisterSocketNotifier(QSocketNotifier*) override {}
  void registerTimer(int, qint64, Qt::TimerType, QObject*) override {}
  bool unregisterTimer(int) override { return false; }
  bool unregisterTimers(QObject*) override { return false; }
  QList<TimerInfo> registeredTimers(QObject*) const override { return {}; }
  int remainingTime(int) override { return -1; }
  void wakeUp() override {}
  void interrupt() override {}
};

// Counting a thread's own requests where its dispatcher is one the heap does
// not know stops the test, with the heap's message on the process's standard
// error stream, even where the test keeps what is written there.
TEST(FailingHeapDeathTest, OwnRequestsOfAThreadWithAnotherEventLoopStopTheTest) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        const failing_heap::ReplenishAtErrorLine swallowed;
        const std::unique_ptr<QThread> thread(QThread::create([] { failing_heap::FailRequest(0, Requests::Own); }));
        thread->setEventDispatcher(new TestsDispatcher);
        thread->start();
        thread->wait();
      },
      "failing heap: this thread's event dispatcher is of a class whose loop the heap does not know");
}

}  // namespace
