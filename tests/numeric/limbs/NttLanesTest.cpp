// The vector path's lane operations (VectorLanes, eight lanes) against the
// scalar path's (ScalarLanes, one lane), lane by lane: the transforms'
// kernels are written once over them, so where they agree the two paths
// agree. The products take every pair of values at the edges of the 32-bit
// halves and of the primes' ranges, where the vector lanes' high product,
// made of 32-bit ones, carries; the layouts take every count and position.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "numeric/limbs/NttLanes_p.h"
#include "numeric/limbs/NttPrimes_p.h"

#ifdef KESTRANE_VECTOR_PATH
namespace {

using limbs::Limb;
using limbs::NttRoot;
using limbs::P1;
using limbs::ScalarLanes;
using limbs::VectorLanes;
using Eight = std::array<Limb, 8>;

constexpr Limb kEdges[] = {0,
                           1,
                           2,
                           0xffffffffULL,
                           0x100000000ULL,
                           0x100000001ULL,
                           0x7fffffffffffffffULL,
                           0x8000000000000000ULL,
                           0xfffffffeffffffffULL,
                           0xffffffff00000000ULL,
                           0xffffffffffffffffULL,
                           P1,
                           2 * P1 - 1,
                           4 * P1 - 1,
                           0x123456789abcdef1ULL,
                           0xfedcba9876543210ULL};

KESTRANE_VECTOR_PATH_BEGIN

Eight Lanes(VectorLanes::Vector v) {
  Eight out;
  VectorLanes::Store(out.data(), v);
  return out;
}

// The binary operations on x[0..8) and y[0..8), as eight lanes and one by
// one: {sum, difference, minimum, low product, high product} for each.
std::array<Eight, 5> EightWays(const Limb* x, const Limb* y) {
  const VectorLanes::Vector u = VectorLanes::Load(x), v = VectorLanes::Load(y);
  return {Lanes(VectorLanes::Add(u, v)), Lanes(VectorLanes::Subtract(u, v)), Lanes(VectorLanes::Minimum(u, v)),
          Lanes(VectorLanes::MultiplyLow(u, v)), Lanes(VectorLanes::MultiplyHigh(u, v))};
}

// The roots r[0..8) in lanes, in both halves r[0..4), and r[3] in all.
std::array<Eight, 6> RootWays(const NttRoot* r) {
  const VectorLanes::Root loaded = VectorLanes::LoadRoots(r), halves = VectorLanes::HalfRoots(r),
                         splat = VectorLanes::SplatRoot(r[3]);
  return {Lanes(loaded.value), Lanes(loaded.quotient), Lanes(halves.value),
          Lanes(halves.quotient), Lanes(splat.value), Lanes(splat.quotient)};
}

// y[0..count) := x[0..count) through LoadFirst and StoreFirst, and the
// lanes that LoadFirst gave.
Eight FirstWay(const Limb* x, Limb* y, std::size_t count) {
  const VectorLanes::Vector v = VectorLanes::LoadFirst(x, count);
  VectorLanes::StoreFirst(y, v, count);
  return Lanes(v);
}

// Lane b of v[k] for blocks of four points y[0..32), and y[0..32) back.
std::array<Eight, 4> BlockWay(const Limb* x, Limb* y) {
  VectorLanes::Vector v[4];
  VectorLanes::LoadBlocks(x, v);
  VectorLanes::StoreBlocks(y, v);
  return {Lanes(v[0]), Lanes(v[1]), Lanes(v[2]), Lanes(v[3])};
}

// The halves x[0..4) and x[12..16) to y[0..4) and y[12..16).
Eight HalvesWay(const Limb* x, Limb* y) {
  const VectorLanes::Vector v = VectorLanes::LoadHalves(x, x + 12);
  VectorLanes::StoreHalves(y, y + 12, v);
  return Lanes(v);
}

KESTRANE_VECTOR_PATH_END

class NttLanes : public testing::Test {
 protected:
  void SetUp() override {
    if (!limbs::VectorLanesSupported()) GTEST_SKIP() << "this processor does not run the vector path";
  }
};

TEST_F(NttLanes, ArithmeticAgreesLaneByLane) {
  std::vector<Limb> x, y;
  for (const Limb a : kEdges) {
    for (const Limb b : kEdges) {
      x.push_back(a);
      y.push_back(b);
    }
  }
  for (std::size_t i = 0; i < x.size(); i += 8) {
    const std::array<Eight, 5> eight = EightWays(&x[i], &y[i]);
    for (std::size_t lane = 0; lane < 8; ++lane) {
      const Limb a = x[i + lane], b = y[i + lane];
      const Limb one[] = {ScalarLanes::Add(a, b), ScalarLanes::Subtract(a, b), ScalarLanes::Minimum(a, b),
                          ScalarLanes::MultiplyLow(a, b), ScalarLanes::MultiplyHigh(a, b)};
      for (std::size_t op = 0; op < 5; ++op) {
        EXPECT_EQ(eight[op][lane], one[op]) << "operation " << op << " of " << std::hex << a << ", " << b;
      }
    }
  }
}

TEST_F(NttLanes, RootsTakeTheirLanes) {
  NttRoot r[8];
  for (std::size_t i = 0; i < 8; ++i) r[i] = {kEdges[2 * i], kEdges[2 * i + 1]};
  const std::array<Eight, 6> lanes = RootWays(r);
  for (std::size_t lane = 0; lane < 8; ++lane) {
    EXPECT_EQ(lanes[0][lane], r[lane].value) << lane;
    EXPECT_EQ(lanes[1][lane], r[lane].quotient) << lane;
    EXPECT_EQ(lanes[2][lane], r[lane % 4].value) << lane;
    EXPECT_EQ(lanes[3][lane], r[lane % 4].quotient) << lane;
    EXPECT_EQ(lanes[4][lane], r[3].value) << lane;
    EXPECT_EQ(lanes[5][lane], r[3].quotient) << lane;
  }
}

TEST_F(NttLanes, LayoutsTakeAndLeaveTheirPoints) {
  Limb x[32], y[32];
  for (Limb i = 0; i < 32; ++i) x[i] = 100 + i;
  for (std::size_t count = 1; count <= 9; ++count) {
    std::fill(std::begin(y), std::end(y), 0);
    const Eight lanes = FirstWay(x, y, count);
    for (std::size_t i = 0; i < 9; ++i) {
      if (i < 8) {
        EXPECT_EQ(lanes[i], i < count ? x[i] : 0) << "LoadFirst " << count << ", lane " << i;
      }
      EXPECT_EQ(y[i], i < std::min<std::size_t>(count, 8) ? x[i] : 0) << "StoreFirst " << count << ", " << i;
    }
  }

  std::fill(std::begin(y), std::end(y), 0);
  const std::array<Eight, 4> blocks = BlockWay(x, y);
  for (std::size_t i = 0; i < 32; ++i) {
    EXPECT_EQ(blocks[i % 4][i / 4], x[i]) << "LoadBlocks, point " << i;
    EXPECT_EQ(y[i], x[i]) << "StoreBlocks, point " << i;
  }

  std::fill(std::begin(y), std::end(y), 0);
  const Eight halves = HalvesWay(x, y);
  for (std::size_t i = 0; i < 16; ++i) {
    const bool inHalf = i < 4 || i >= 12;
    if (inHalf) {
      EXPECT_EQ(halves[i < 4 ? i : i - 8], x[i]) << "LoadHalves, point " << i;
    }
    EXPECT_EQ(y[i], inHalf ? x[i] : 0) << "StoreHalves, point " << i;
  }
}

}  // namespace
#endif
