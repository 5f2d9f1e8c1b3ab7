// The Pi Position road: the first n digits of pi read as one integer and
// reduced modulo the verse count, by cHugeIntIOS and by GMP on the same
// digits.
//   bench_hugeint                                   all figures side by side
//   bench_hugeint --benchmark_filter=HugeInt/1000001 under /usr/bin/time -v
//                                                   peak memory of that case
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <sys/resource.h>

#include <string>

#include "data/pi/pi10m.h"
#include "data/verses/DataSet.h"
#include "numeric/ScopedRecord.h"
#include "numeric/cHugeIntIOS.h"
#include "rtl/HeapPolicy.h"
#include "tests/support/NttPaths.h"

namespace {

using namespace cHugeIntIOS;
using DataSet::VerseCount;

const std::u16string& PiDigits() {
  static const std::u16string digits = [] {
    pi10m::Initialization();
    std::u16string all;
    for (int i = 1; i <= pi10m::PiBlockCount; ++i) all += pi10m::PiDigitBlocks[i];
    pi10m::Finalization();
    return all;
  }();
  return digits;
}

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void HugeInt(benchmark::State& state) {
  const std::u16string digits = PiDigits().substr(0, static_cast<std::size_t>(state.range(0)));
  std::int32_t verse = 0;
  for (auto _ : state) {
    ScopedRecord<cHugeIntIOS::HugeInt> number, remainder;
    const ScopedRecord<cHugeIntIOS::HugeInt> modulus(VerseCount);
    StrToHugeInt(digits, number);
    HugeIntMod(number, modulus, remainder);
    verse = HugeIntToInt32(remainder);
  }
  state.counters["remainder"] = verse;
  ReportPeakMemory(state);
}

// The same road on the transforms' scalar path.
void HugeIntScalar(benchmark::State& state) {
  const ntt_paths::ScopedPath scalar(limbs::NttPath::kScalar);
  HugeInt(state);
}

void Gmp(benchmark::State& state) {
  const std::u16string& pi = PiDigits();
  const std::string digits(pi.begin(), pi.begin() + state.range(0));
  unsigned long verse = 0;
  for (auto _ : state) {
    mpz_t number;
    mpz_init(number);
    mpz_set_str(number, digits.c_str(), 10);
    verse = mpz_fdiv_ui(number, VerseCount);
    mpz_clear(number);
  }
  state.counters["remainder"] = static_cast<double>(verse);
  ReportPeakMemory(state);
}

BENCHMARK(HugeInt)->Arg(481500)->Arg(1000001)->Unit(benchmark::kMillisecond);
BENCHMARK(HugeIntScalar)->Arg(481500)->Arg(1000001)->Unit(benchmark::kMillisecond);
BENCHMARK(Gmp)->Arg(481500)->Arg(1000001)->Unit(benchmark::kMillisecond);

}  // namespace

// Under the program's own heap policy, as the program runs them.
int main(int argc, char** argv) {
  rtl::SetHeapPolicy();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
