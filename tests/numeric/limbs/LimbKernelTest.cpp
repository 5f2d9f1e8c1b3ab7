// The word kernels at the edges that the big-integer tests do not reach:
// transforms of a few points, where only the first and last stages run, with
// operands that reach the edges of the join of the residues (on each path of
// the transforms), and the word shifts with the bits they shift out. Every
// result is checked against GMP.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "numeric/limbs/LimbNtt.h"
#include "numeric/limbs/NttPrimes_p.h"
#include "numeric/limbs/WordDivision.h"
#include "tests/support/GmpBridge.h"
#include "tests/support/NttPathTesting.h"

namespace {

using gmp_bridge::FromWords;
using gmp_bridge::GmpRandom;
using gmp_bridge::Mpz;
using gmp_bridge::PaddedWords;
using limbs::DoubleLimb;
using limbs::Limb;

// Base is the test's fixture class: testing::Test, or OnEachNttPath for
// cases that reach the transforms.
template <typename Base>
class KernelsOn : public Base, protected GmpRandom {
 protected:
  KernelsOn() : GmpRandom(20261215) {}

  // count words, all ones (every carry runs) or random.
  template <typename W>
  std::vector<W> Words(std::size_t count, bool allOnes) {
    Mpz value;
    if (allOnes) {
      mpz_setbit(value.z, 8 * sizeof(W) * count);
      mpz_sub_ui(value.z, value.z, 1);
    } else {
      Random(value.z, count * sizeof(W) / sizeof(std::uint32_t));
    }
    return PaddedWords<W>(value.z, count);
  }
};
using Kernels = KernelsOn<::testing::Test>;

// The operands of a product: all ones, random, or at an edge of Garner's
// join for the prime P2 or P3 (JoinEdge).
enum class Operands { kOnes, kRandom, kJoinEdgeP2, kJoinEdgeP3 };
const char* const kOperandNames[] = {"ones", "random", "join edge P2", "join edge P3"};

class ShortTransforms : public KernelsOn<ntt_testing::OnEachNttPath> {
 protected:
  // a = {m, 0, ...} and b = {P, P + 1, ...}, whose product's coefficients
  // m (P + k) have a residue r1 by P1 above P plus their residue by P: the
  // join must reduce r1 once before taking it from the residue by P plus P.
  // m = ceil(P1 / (P1 - P)) puts m P just below a multiple of P1.
  static std::pair<std::vector<Limb>, std::vector<Limb>> JoinEdge(Limb p, std::size_t an, std::size_t bn) {
    const Limb m = (limbs::P1 + (limbs::P1 - p) - 1) / (limbs::P1 - p);
    std::vector<Limb> a(an, 0), b(bn);
    a[0] = m;
    for (std::size_t k = 0; k < bn; ++k) {
      b[k] = p + k;
      const DoubleLimb c = static_cast<DoubleLimb>(m) * b[k];
      EXPECT_GT(c % limbs::P1, p + c % p) << "coefficient " << k << " misses the edge";
    }
    return {a, b};
  }

  std::pair<std::vector<Limb>, std::vector<Limb>> Make(Operands operands, std::size_t an, std::size_t bn) {
    switch (operands) {
      case Operands::kJoinEdgeP2:
        return JoinEdge(limbs::P2, an, bn);
      case Operands::kJoinEdgeP3:
        return JoinEdge(limbs::P3, an, bn);
      default: {
        const bool allOnes = operands == Operands::kOnes;
        return {Words<Limb>(an, allOnes), Words<Limb>(bn, allOnes)};
      }
    }
  }
};

// Products of 4 to 64 points: the transform of 4 points is the block of the
// first and last two stages alone, 8 and 32 points add a radix-2 stage, 16
// and 64 a radix-4 pass.
TEST_P(ShortTransforms, MatchGmp) {
  const std::size_t sizes[][2] = {{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {4, 4},
                                  {5, 4}, {9, 8}, {16, 16}, {17, 16}, {33, 32}, {40, 3}};
  for (const auto& size : sizes) {
    for (const Operands operands : {Operands::kOnes, Operands::kRandom, Operands::kJoinEdgeP2, Operands::kJoinEdgeP3}) {
      const auto [a, b] = Make(operands, size[0], size[1]);
      Mpz x, y, product;
      FromWords(x.z, a);
      FromWords(y.z, b);
      mpz_mul(product.z, x.z, y.z);
      std::vector<Limb> r(size[0] + size[1]);
      limbs::NttMultiply(r.data(), a.data(), a.size(), b.data(), b.size());
      EXPECT_EQ(r, PaddedWords<Limb>(product.z, r.size()))
          << size[0] << "x" << size[1] << ", " << kOperandNames[static_cast<int>(operands)];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ntt, ShortTransforms, ntt_testing::Paths(), ntt_testing::PathName);

// Shifts by 1..31 bits, apart and in place, with the bits shifted out.
TEST_F(Kernels, WordShifts) {
  for (const std::size_t n : {1, 2, 7}) {
    for (const int shift : {1, 13, 31}) {
      const std::vector<std::uint32_t> u = Words<std::uint32_t>(n, n == 2);
      Mpz value, left, right, low;
      FromWords(value.z, u);
      mpz_mul_2exp(left.z, value.z, shift);
      mpz_fdiv_q_2exp(right.z, value.z, shift);
      mpz_fdiv_r_2exp(low.z, value.z, shift);
      const std::vector<std::uint32_t> wantedLeft = PaddedWords<std::uint32_t>(left.z, n + 1);
      const std::uint32_t leftOut = wantedLeft[n];
      const std::uint32_t rightOut = static_cast<std::uint32_t>(mpz_get_ui(low.z) << (32 - shift));

      const auto count = static_cast<std::int32_t>(n);
      const auto words = [](const std::uint32_t* p, std::size_t length) {
        return std::vector<std::uint32_t>(p, p + length);
      };
      for (const bool inPlace : {false, true}) {
        std::vector<std::uint32_t> r(n), work = u;
        std::uint32_t* target = inPlace ? work.data() : r.data();
        EXPECT_EQ(limbs::ShiftLeft(target, work.data(), count, shift), leftOut) << n << " " << shift;
        EXPECT_EQ(words(target, n), words(wantedLeft.data(), n)) << n << " " << shift << (inPlace ? " in place" : "");

        work = u;
        target = inPlace ? work.data() : r.data();
        EXPECT_EQ(limbs::ShiftRight(target, work.data(), count, shift), rightOut) << n << " " << shift;
        EXPECT_EQ(words(target, n), PaddedWords<std::uint32_t>(right.z, n))
            << n << " " << shift << (inPlace ? " in place" : "");
      }
    }
  }
}

}  // namespace
