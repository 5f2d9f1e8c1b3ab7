// The transforms' two ways through their long passes, eight points at a time
// and one at a time: products of 32 to 2^16 points (odd and even stage
// counts, operands that fill the lower half of the points or more, and end
// inside a run of eight or not) and decimal parses that reach the prepared powers and their
// squares, each way checked against GMP and the two against each other.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "numeric/limbs/DecimalLimbs.h"
#include "numeric/limbs/LimbNtt.h"
#include "testsupport/GmpBridge.h"

namespace {

using gmp_bridge::GmpRandom;
using gmp_bridge::LimbsOf;
using gmp_bridge::Mpz;
using limbs::Limb;

class NttPaths : public testing::Test, protected GmpRandom {
 protected:
  NttPaths() : GmpRandom(20261215), vector_(limbs::NttVectorPath()) {}
  ~NttPaths() override { limbs::UseNttVectorPath(vector_); }

  // The paths to run: the scalar one always, the vector one where the
  // processor has it.
  static std::vector<bool> Paths() {
    std::vector<bool> paths{false};
    if (limbs::UseNttVectorPath(true)) paths.push_back(true);
    return paths;
  }

 private:
  bool vector_;
};

TEST_F(NttPaths, ProductsMatchGmpBothWays) {
  const std::size_t sizes[][2] = {{17, 16}, {33, 32}, {64, 65}, {200, 57},
                                  {513, 512}, {1500, 600}, {4000, 4100}, {4001, 4000},
                                  {8003, 8000}, {20000, 12768}};
  for (const auto& size : sizes) {
    const auto [x, y, wanted] = RandomLimbProduct(size[0], size[1]);
    std::vector<std::vector<Limb>> products;
    for (const bool vector : Paths()) {
      limbs::UseNttVectorPath(vector);
      std::vector<Limb> product(size[0] + size[1]);
      limbs::NttMultiply(product.data(), x.data(), x.size(), y.data(), y.size());
      EXPECT_EQ(product, wanted) << size[0] << "x" << size[1] << (vector ? " vector" : " scalar");
      products.push_back(std::move(product));
    }
    EXPECT_EQ(products.front(), products.back()) << size[0] << "x" << size[1];
  }
}

TEST_F(NttPaths, DecimalParsesMatchGmpBothWays) {
  for (const std::size_t digits : {30000, 250001}) {
    std::string text(digits, '0');
    for (std::size_t i = 0; i < digits; ++i) text[i] = static_cast<char>('0' + (i * 7 + i / 13) % 10);
    text[0] = '9';
    const Mpz expected(text);
    const std::u16string wide(text.begin(), text.end());
    const std::size_t length = mpz_size(expected.z);
    for (const bool vector : Paths()) {
      limbs::UseNttVectorPath(vector);
      const limbs::LimbVector value = limbs::DecimalToLimbs(wide.data(), wide.size());
      EXPECT_EQ(std::vector<Limb>(value.begin(), value.end()), LimbsOf(expected.z, length))
          << digits << (vector ? " vector" : " scalar");
    }
  }
}

}  // namespace
