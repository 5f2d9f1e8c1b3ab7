// MultiplyLimbs against GMP, at the sizes where schoolbook, Karatsuba
// (balanced and by slices) and the transform take over, on each path of the
// transform.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "numeric/limbs/LimbMultiply.h"
#include "tests/numeric/NttPathTesting.h"
#include "testsupport/GmpBridge.h"

namespace {

using gmp_bridge::GmpRandom;
using gmp_bridge::LimbsOf;
using gmp_bridge::Mpz;
using limbs::Limb;

class LimbMultiply : public ntt_testing::OnEachNttPath, protected GmpRandom {
 protected:
  LimbMultiply() : GmpRandom(20240601) {}
};

TEST_P(LimbMultiply, ProductsAndSquaresMatchGmp) {
  const std::size_t sizes[][2] = {{1, 1},       {23, 23},     {24, 24},    {25, 24},   {47, 24},
                                  {48, 24},     {49, 25},     {300, 170},  {1000, 37}, {1799, 1799},
                                  {1800, 1800}, {5000, 1800}, {6000, 5999}, {9000, 2000}};
  for (const auto& size : sizes) {
    const auto [x, y, wanted] = RandomLimbProduct(size[0], size[1]);
    std::vector<Limb> product(size[0] + size[1]);
    limbs::MultiplyLimbs(product.data(), x.data(), x.size(), y.data(), y.size());
    ASSERT_EQ(product, wanted) << size[0] << "x" << size[1];

    limbs::MultiplyLimbs(product.data(), y.data(), y.size(), x.data(), x.size());
    ASSERT_EQ(product, wanted) << size[1] << "x" << size[0];
  }
  // Squares, the same array on both sides.
  for (const std::size_t n : {30, 2500}) {
    Mpz a, expected;
    Random(a.z, 2 * n);
    mpz_mul(expected.z, a.z, a.z);
    const std::vector<Limb> x = LimbsOf(a.z, n);
    std::vector<Limb> product(2 * n);
    limbs::MultiplyLimbs(product.data(), x.data(), n, x.data(), n);
    ASSERT_EQ(product, LimbsOf(expected.z, 2 * n)) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Ntt, LimbMultiply, ntt_testing::Paths(), ntt_testing::PathName);

}  // namespace
