// The transforms' two ways through their long passes, eight points at a time
// and one at a time: products of 32 to 2^16 points (odd and even stage
// counts, operands that fill the lower half of the points or more, and end
// inside a run of eight or not) and decimal parses that reach the prepared
// powers and their squares, on each way checked word for word against GMP,
// so the two agree bit for bit.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "numeric/limbs/DecimalLimbs.h"
#include "numeric/limbs/LimbNtt.h"
#include "tests/numeric/NttPathTesting.h"
#include "testsupport/GmpBridge.h"

namespace {

using gmp_bridge::GmpRandom;
using gmp_bridge::LimbsOf;
using gmp_bridge::Mpz;
using limbs::Limb;

class NttPaths : public ntt_testing::OnEachNttPath, protected GmpRandom {
 protected:
  NttPaths() : GmpRandom(20261215) {}
};

TEST_P(NttPaths, ProductsMatchGmp) {
  const std::size_t sizes[][2] = {{17, 16}, {33, 32}, {64, 65}, {200, 57},
                                  {513, 512}, {1500, 600}, {4000, 4100}, {4001, 4000},
                                  {8003, 8000}, {20000, 12768}};
  for (const auto& size : sizes) {
    const auto [x, y, wanted] = RandomLimbProduct(size[0], size[1]);
    std::vector<Limb> product(size[0] + size[1]);
    limbs::NttMultiply(product.data(), x.data(), x.size(), y.data(), y.size());
    EXPECT_EQ(product, wanted) << size[0] << "x" << size[1];
  }
}

TEST_P(NttPaths, DecimalParsesMatchGmp) {
  for (const std::size_t digits : {30000, 250001}) {
    std::string text(digits, '0');
    for (std::size_t i = 0; i < digits; ++i) text[i] = static_cast<char>('0' + (i * 7 + i / 13) % 10);
    text[0] = '9';
    const Mpz expected(text);
    const std::u16string wide(text.begin(), text.end());
    const limbs::LimbVector value = limbs::DecimalToLimbs(wide.data(), wide.size());
    EXPECT_EQ(std::vector<Limb>(value.begin(), value.end()), LimbsOf(expected.z, mpz_size(expected.z))) << digits;
  }
}

INSTANTIATE_TEST_SUITE_P(Ntt, NttPaths, ntt_testing::Paths(), ntt_testing::PathName);

}  // namespace
