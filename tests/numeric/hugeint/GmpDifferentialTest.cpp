// Random values of random lengths, from one word to tens of thousands (where
// the fast multiplication and conversion paths switch on), checked against
// GMP. Every result is compared word for word with GMP's normalised words,
// so a result with a zero word at the top fails too. The parse, whose long
// texts reach the transforms, runs on each of their paths, so the two agree
// bit for bit.
#include <gtest/gtest.h>

#include "numeric/cHugeIntIOS.h"
#include "tests/numeric/hugeint/HugeWordTesting.h"
#include "tests/support/GmpBridge.h"
#include "tests/support/NttPathTesting.h"

namespace {

using namespace cHugeIntIOS;
using gmp_bridge::GmpRandom;
using gmp_bridge::Mpz;
using gmp_bridge::WordsOf;
using hugeint_testing::Utf16;
using hugeint_testing::Word;

class Differential : public testing::Test, protected GmpRandom {
 protected:
  Differential() : GmpRandom(20240601) {}

  void Set(Word& a, const mpz_t value) {
    HugeWordAssignZero(a);
    gmp_bridge::Assign(a, value);
  }
};

TEST_F(Differential, Division) {
  for (int i = 0; i < 160; ++i) {
    Mpz a, b, q, r;
    const std::size_t n = Length(30000);
    Random(a.z, n);
    if (i % 2 == 0) {
      mpz_set_ui(b.z, i % 8 == 0 ? 31102 : 2 + Below(0xFFFFFFFE));
    } else {
      Random(b.z, 1 + Below(std::min<std::size_t>(n, n > 3000 ? 300 : n)));
    }
    mpz_tdiv_qr(q.z, r.z, a.z, b.z);
    Word dividend, divisor, quotient, remainder;
    Set(dividend, a.z);
    Set(divisor, b.z);
    switch (i % 3) {
      case 0:
        HugeWordDivide(dividend, divisor, quotient, remainder);
        break;
      case 1:  // the quotient over the dividend, the remainder over the divisor
        HugeWordDivide(dividend, divisor, dividend, divisor);
        HugeWordAssign(quotient, dividend);
        HugeWordAssign(remainder, divisor);
        break;
      default:  // the other way round
        HugeWordDivide(dividend, divisor, divisor, dividend);
        HugeWordAssign(quotient, divisor);
        HugeWordAssign(remainder, dividend);
        break;
    }
    ASSERT_EQ(quotient.Words(), WordsOf(q.z)) << i << " n=" << n;
    ASSERT_EQ(remainder.Words(), WordsOf(r.z)) << i << " n=" << n;
  }
}

class DifferentialOnNttPath : public ntt_testing::OnEachNttPath, protected GmpRandom {
 protected:
  DifferentialOnNttPath() : GmpRandom(20240601) {}
};

TEST_P(DifferentialOnNttPath, Parse) {
  for (int i = 0; i < 60; ++i) {
    Mpz a;
    Random(a.z, Length(40000));
    std::string text = gmp_bridge::Decimal(a.z);
    if (i % 5 == 0) text.insert(0, Below(50), '0');
    Word parsed({7});
    StrToHugeWordA(Utf16(text), parsed);
    ASSERT_EQ(parsed.Words(), WordsOf(a.z)) << i << " digits=" << text.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Ntt, DifferentialOnNttPath, ntt_testing::Paths(), ntt_testing::PathName);

TEST_F(Differential, CompareSubtractShift) {
  for (int i = 0; i < 300; ++i) {
    Mpz a, b;
    const std::size_t n = Length(20000);
    Random(a.z, n);
    switch (i % 3) {
      case 0: Random(b.z, Length(20000)); break;
      case 1: Random(b.z, n); break;
      default:  // equal but for one word
        mpz_set(b.z, a.z);
        mpz_combit(b.z, Below(32 * n - 1));
        break;
    }
    Word x, y;
    Set(x, a.z);
    Set(y, b.z);
    const int order = mpz_cmp(a.z, b.z);
    const int expected = order > 0 ? 1 : (order < 0 ? -1 : 0);
    ASSERT_EQ(HugeWordCompare(x, y), expected) << i;

    Mpz difference, doubled;
    mpz_sub(difference.z, a.z, b.z);
    mpz_abs(difference.z, difference.z);
    ASSERT_EQ(HugeWordSubtract(x, y), expected) << i;
    ASSERT_EQ(x.Words(), WordsOf(difference.z)) << i;

    mpz_mul_2exp(doubled.z, b.z, 1);
    HugeWordShl1(y);
    ASSERT_EQ(y.Words(), WordsOf(doubled.z)) << i;
  }
}

TEST_F(Differential, AddWord32AndMultiplyWord8) {
  for (int i = 0; i < 300; ++i) {
    Mpz a, expected;
    Random(a.z, Length(20000));
    Word x;
    Set(x, a.z);
    const std::uint32_t w = i % 4 == 0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(Below(0x100000000ull));
    mpz_add_ui(expected.z, a.z, w);
    HugeWordAddWord32(x, w);
    ASSERT_EQ(x.Words(), WordsOf(expected.z)) << i;

    const auto f = static_cast<std::uint8_t>(i % 4 == 1 ? 255 : Below(256));
    mpz_mul_ui(expected.z, expected.z, f);
    HugeWordMultiplyWord8(x, f);
    ASSERT_EQ(x.Words(), WordsOf(expected.z)) << i << " f=" << int(f);
  }
}

}  // namespace
