// MultiplyLimbs against GMP, on each side of the lengths where schoolbook,
// Karatsuba (balanced and by slices) and the transform take over, on each
// path of the transform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "numeric/limbs/LimbMultiply.h"
#include "numeric/limbs/LimbThresholds_p.h"
#include "numeric/limbs/NttPath.h"
#include "tests/support/GmpBridge.h"
#include "tests/support/NttPathTesting.h"

namespace {

using gmp_bridge::GmpRandom;
using gmp_bridge::LimbsOf;
using gmp_bridge::Mpz;
using limbs::Limb;

constexpr std::size_t K = limbs::kKaratsubaThreshold;
constexpr std::size_t N = limbs::kNttThreshold;
// The sizes around K, from schoolbook to Karatsuba by slices, stay below N:
// each switch is reached on both sides.
static_assert(K >= 2 && 2 * K + 1 < N - 1);

class LimbMultiply : public ntt_testing::OnEachNttPath, protected GmpRandom {
 protected:
  LimbMultiply() : GmpRandom(20240601) {}

  // Whether the transform ran since the last call: exactly from N limbs in
  // the shorter operand.
  void ExpectTransformFrom(std::size_t shorter) {
    EXPECT_EQ(TakeRecord().Ran(limbs::NttStep::kProduct), shorter >= N) << shorter << " limbs";
  }
};

TEST_P(LimbMultiply, ProductsAndSquaresMatchGmp) {
  // Schoolbook | Karatsuba at K; Karatsuba | by slices where 2bn <= an + 1;
  // Karatsuba | the transform at N.
  const std::size_t sizes[][2] = {{1, 1},         {K - 1, K - 1}, {K, K},         {K + 1, K},
                                  {2 * K - 2, K}, {2 * K - 1, K}, {2 * K, K},     {2 * K + 1, K + 1},
                                  {300, 170},     {1000, 37},     {N - 1, N - 1}, {N, N},
                                  {5000, N},      {6000, 5999},   {9000, 2000}};
  for (const auto& size : sizes) {
    const auto [x, y, wanted] = RandomLimbProduct(size[0], size[1]);
    std::vector<Limb> product(size[0] + size[1]);
    limbs::MultiplyLimbs(product.data(), x.data(), x.size(), y.data(), y.size());
    ASSERT_EQ(product, wanted) << size[0] << "x" << size[1];

    limbs::MultiplyLimbs(product.data(), y.data(), y.size(), x.data(), x.size());
    ASSERT_EQ(product, wanted) << size[1] << "x" << size[0];
    ExpectTransformFrom(std::min(size[0], size[1]));
  }
  // Squares, the same array on both sides.
  for (const std::size_t n : {K + 1, N + 1}) {
    Mpz a, expected;
    Random(a.z, 2 * n);
    mpz_mul(expected.z, a.z, a.z);
    const std::vector<Limb> x = LimbsOf(a.z, n);
    std::vector<Limb> product(2 * n);
    limbs::MultiplyLimbs(product.data(), x.data(), n, x.data(), n);
    ASSERT_EQ(product, LimbsOf(expected.z, 2 * n)) << n;
    ExpectTransformFrom(n);
  }
}

INSTANTIATE_TEST_SUITE_P(Ntt, LimbMultiply, ntt_testing::Paths(), ntt_testing::PathName);

}  // namespace
