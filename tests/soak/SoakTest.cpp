// The long run: 10,000 requests on the shown offscreen form, the modes
// alternating, with numbers of every size and sign, bad texts, empty texts
// and now and then a Pi Position request of hundreds of thousands of digits.
// Each ends as the button's dispatch would see it (the exception caught
// here), and the memo's view catches up after each. The process's memory is
// measured after a warm-up and at the end, both times after the same small
// request: it must stay flat.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/Tessaloom.h"
#include "rtl/Exceptions.h"
#include "tests/support/QtTestSupport.h"

namespace {

using rtl::UnicodeString;
using Tessaloom::TForm1;

constexpr int kRequests = 10000;
constexpr int kWarmUp = 1000;
// A leak of one big-integer record per Pi Position request (5,000 of them,
// 32 bytes or more each) or of the memo's entries breaks these.
constexpr std::int64_t kHeapGrowthBound = 64 * 1024;
constexpr std::int64_t kResidentGrowthBound = 4 * 1024 * 1024;

struct Memory {
  std::int64_t resident;  // bytes
  std::int64_t heap;      // bytes in use, small blocks and mapped ones
};

// Freed memory is handed back to the system first, so that the resident set
// follows what is in use rather than what the allocator keeps in reserve.
Memory MemoryInUse() {
  malloc_trim(0);
  std::int64_t pages = 0;
  std::int64_t resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  const struct mallinfo2 heap = mallinfo2();
  return {resident * sysconf(_SC_PAGESIZE), static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
}

enum class Outcome { Shown, ConvertError, RangeError };

struct Request {
  bool piPosition;
  UnicodeString text;
};

// Request i of the run, drawn from a fixed seed.
class Requests {
 public:
  Request Next(int i) {
    const bool piPosition = i % 2 == 1;
    if (i == 1 || i % 500 == 251) return {true, Number(Draw(100000, 1000001))};  // the largest first
    switch (Draw(0, 9)) {
      case 0:
        return {piPosition, u""};
      case 1:
        return {piPosition, kBadTexts[Draw(0, std::size(kBadTexts) - 1)]};
      case 2:
        return {piPosition, Number(Draw(-1000000, -1))};
      case 3:
        return {piPosition, Number(Draw(INT32_MIN, INT32_MAX))};
      default:
        return {piPosition, Number(piPosition ? Draw(1, 3000) : Draw(0, 31102))};
    }
  }

 private:
  static UnicodeString Number(std::int64_t n) { return rtl::FromUtf8(std::to_string(n)); }
  std::int64_t Draw(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
  }

  static inline const UnicodeString kBadTexts[] = {
      u"abc", u"12a", u" ", u"42 ", u"2147483648", u"0x", u"-", u"$", u"00x1", u"1.5", u"\uFF11\uFF12",
      u"\xD800" u"1", u"\t7", UnicodeString(5000, u'9'), UnicodeString(300, u' ') + u"x",
  };
  std::mt19937_64 random_{20240601};
};

class Soak : public ShownFormTest<TForm1> {
 protected:
  // One click, its exception caught as the button's dispatch catches it.
  Outcome Click(const Request& request) {
    (request.piPosition ? form_->PiPosition : form_->Verse)->SetIsChecked(true);
    form_->Edit1->SetText(request.text);
    Outcome outcome = Outcome::Shown;
    try {
      form_->calculator(form_->Button1);
    } catch (const rtl::EConvertError&) {
      outcome = Outcome::ConvertError;
    } catch (const rtl::ERangeError&) {
      outcome = Outcome::RangeError;
    }
    QApplication::processEvents();
    return outcome;
  }

  Memory MeasureAfterInstructions() {
    Click({false, u""});
    return MemoryInUse();
  }
};

TEST_F(Soak, TenThousandRequestsLeaveTheMemoryFlat) {
  Requests requests;
  int outcomes[3] = {};
  Memory start{};
  const auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < kRequests; ++i) {
    if (i == kWarmUp) start = MeasureAfterInstructions();
    const Request request = requests.Next(i);
    const Outcome outcome = Click(request);
    ++outcomes[static_cast<int>(outcome)];
    if (outcome == Outcome::Shown) {
      ASSERT_GE(form_->Memo1->Lines.Count(), 5) << rtl::ToUtf8(request.text);
    } else {
      ASSERT_LE(form_->Memo1->Lines.Count(), 3) << rtl::ToUtf8(request.text);
    }
  }
  const Memory end = MeasureAfterInstructions();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  std::printf("%d requests in %.1f s: %d shown, %d conversion errors, %d range check errors\n", kRequests, seconds,
              outcomes[0], outcomes[1], outcomes[2]);
  std::printf("after %d requests: resident %lld KiB, heap in use %lld KiB\n", kWarmUp,
              static_cast<long long>(start.resident / 1024), static_cast<long long>(start.heap / 1024));
  std::printf("after %d requests: resident %lld KiB, heap in use %lld KiB\n", kRequests,
              static_cast<long long>(end.resident / 1024), static_cast<long long>(end.heap / 1024));
  EXPECT_LE(end.heap - start.heap, kHeapGrowthBound);
  EXPECT_LE(end.resident - start.resident, kResidentGrowthBound);
  EXPECT_GT(outcomes[0], kRequests / 2);
  EXPECT_GT(outcomes[1], 0);
  EXPECT_GT(outcomes[2], 0);
}

}  // namespace
