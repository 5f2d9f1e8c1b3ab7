// The transforms' two paths through their long passes, the vector path
// eight points at a time and the scalar path one at a time: products of 32
// to 2^15 points (odd and even stage counts, operands that fill the lower
// half of the points or more, and end inside a run of eight or not) and
// decimal parses on each side of the length from which the parse prepares
// its powers' transforms, on each path checked word for word against GMP, so
// the two agree bit for bit; the path the transforms start on, the paths
// against the processor, and the length from which the vector path runs its
// own kernels.
#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "numeric/limbs/DecimalLimbs.h"
#include "numeric/limbs/LimbNtt.h"
#include "numeric/limbs/LimbThresholds_p.h"
#include "numeric/limbs/NttLanes_p.h"
#include "numeric/limbs/NttPath.h"
#include "tests/support/GmpBridge.h"
#include "tests/support/NttPathTesting.h"

namespace {

using gmp_bridge::GmpRandom;
using gmp_bridge::LimbsOf;
using gmp_bridge::Mpz;
using limbs::Limb;
using limbs::NttPath;

// The path the transforms start on, before any case chooses one (the cases
// on each path come after the plain ones): the vector path exactly where
// this processor runs it, so that a request on a processor without AVX-512
// never reaches the vector path's kernels. The scalar path runs everywhere,
// so that its cases always run.
TEST(NttPathAtStart, IsTheVectorPathExactlyWhereTheProcessorRunsIt) {
  const std::span<const NttPath> paths = limbs::AvailableNttPaths();
  ASSERT_FALSE(paths.empty());
  EXPECT_EQ(paths.front(), NttPath::kScalar);
  EXPECT_EQ(limbs::NttPathInUse(), paths.back());

  // A product long enough for the vector path's kernels.
  const std::vector<Limb> a(40, 1), b(40, 1);
  std::vector<Limb> product(a.size() + b.size());
  limbs::TakeNttRecord();
  limbs::NttMultiply(product.data(), a.data(), a.size(), b.data(), b.size());
  const bool vector = paths.back() == NttPath::kVector;
  EXPECT_EQ(limbs::TakeNttRecord().Ran(NttPath::kVector), vector)
      << "the vector path's kernels ran " << (vector ? "not at all" : "on a processor without it");
}

// Whether the vector path can run here: it is built in, and the processor
// has AVX-512 F and DQ by the compiler's own reading of it, apart from the
// transforms' check.
bool ProcessorRunsTheVectorPath() {
#ifdef KESTRANE_VECTOR_PATH
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
#else
  return false;
#endif
}

bool VectorPathAvailable() { return limbs::AvailableNttPaths().back() == NttPath::kVector; }

TEST(NttPathsAvailable, HaveTheVectorPathExactlyWhereTheProcessorRunsIt) {
  EXPECT_EQ(VectorPathAvailable(), ProcessorRunsTheVectorPath());
}

// On the vector path, a transform of kSmallestVectorTransform points runs
// its kernels, and a shorter one the scalar path's. A product of points + 1
// limbs takes a transform of that many points.
TEST(NttVectorPath, RunsItsKernelsFromTheSmallestTransformTheyTake) {
  if (!VectorPathAvailable()) GTEST_SKIP() << "this processor does not run the vector path";
  const ntt_paths::ScopedPath vector(NttPath::kVector);
  const struct {
    std::size_t points;
    bool vectorKernels;
  } cases[] = {{limbs::kSmallestVectorTransform, true}, {limbs::kSmallestVectorTransform / 2, false}};
  for (const auto& c : cases) {
    const std::vector<Limb> a(c.points / 2 + 1, 1), b(c.points / 2, 1);
    ASSERT_EQ(limbs::NttPoints(a.size() + b.size()), c.points);
    std::vector<Limb> product(a.size() + b.size());
    limbs::NttMultiply(product.data(), a.data(), a.size(), b.data(), b.size());
    const limbs::NttRecord ran = limbs::TakeNttRecord();
    EXPECT_EQ(ran.Ran(NttPath::kVector), c.vectorKernels) << c.points << " points";
    EXPECT_EQ(ran.Ran(NttPath::kScalar), !c.vectorKernels) << c.points << " points";
  }
}

class NttPaths : public ntt_testing::OnEachNttPath, protected GmpRandom {
 protected:
  NttPaths() : GmpRandom(20261215) {}
};

TEST_P(NttPaths, ProductsMatchGmp) {
  const std::size_t sizes[][2] = {{17, 16},    {33, 32},     {64, 65},     {200, 57},    {513, 512},
                                  {1500, 600}, {4000, 4100}, {4001, 4000}, {8003, 8000}, {20000, 12768}};
  for (const auto& size : sizes) {
    const auto [x, y, wanted] = RandomLimbProduct(size[0], size[1]);
    std::vector<Limb> product(size[0] + size[1]);
    limbs::NttMultiply(product.data(), x.data(), x.size(), y.data(), y.size());
    EXPECT_EQ(product, wanted) << size[0] << "x" << size[1];
  }
}

// The first k whose power 10^(19 * 2^k) has kFactorThreshold limbs: the
// parse's first power with a prepared transform.
std::size_t FirstFactorLevel() {
  static_assert(GMP_LIMB_BITS == 64, "GMP's limbs are the unit's");
  for (std::size_t k = 0;; ++k) {
    Mpz power;
    mpz_ui_pow_ui(power.z, 10, 19 << k);
    if (mpz_size(power.z) >= limbs::kFactorThreshold) return k;
  }
}

// Parses of whole 19-digit chunks, with which steps of the transforms each
// must run: the power of 2^k chunks is transformed from level k on, and
// multiplied by its transform only by high parts of kFactorThreshold limbs.
TEST_P(NttPaths, DecimalParsesMatchGmp) {
  const std::size_t first = std::size_t{1} << FirstFactorLevel();
  struct Case {
    std::size_t chunks;
    bool factor, product, square;
  };
  const Case cases[] = {
      {first, false, false, false},                     // every power below the threshold
      {first + 1, true, false, false},                  // the first factor, times a one-limb high part
      {4 * first + 1, true, true, true},                // products by factors, and squares from them
      {32 * first + 16 * first + 1, true, true, true},  // several levels, high parts no power of two
  };
  for (const Case& c : cases) {
    const std::size_t digits = 19 * c.chunks;
    std::string text(digits, '0');
    for (std::size_t i = 0; i < digits; ++i) text[i] = static_cast<char>('0' + (i * 7 + i / 13) % 10);
    text[0] = '9';
    const Mpz expected(text);
    const std::u16string wide(text.begin(), text.end());
    const limbs::LimbVector value = limbs::DecimalToLimbs(wide.data(), wide.size());
    EXPECT_EQ(std::vector<Limb>(value.begin(), value.end()), LimbsOf(expected.z, mpz_size(expected.z))) << digits;
    const limbs::NttRecord ran = TakeRecord();
    EXPECT_EQ(ran.Ran(limbs::NttStep::kFactor), c.factor) << digits << " digits";
    EXPECT_EQ(ran.Ran(limbs::NttStep::kProduct), c.product) << digits << " digits";
    EXPECT_EQ(ran.Ran(limbs::NttStep::kSquare), c.square) << digits << " digits";
  }
}

INSTANTIATE_TEST_SUITE_P(Ntt, NttPaths, ntt_testing::Paths(), ntt_testing::PathName);

}  // namespace
