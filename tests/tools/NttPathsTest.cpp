// The scope on one of the transforms' paths (ntt_paths::ScopedPath), which
// every case on a path runs in: it puts back the path that was in use
// before it, whichever that was, nested or not, and the record of the
// transforms starts with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/limbs/LimbNtt.h"
#include "numeric/limbs/NttPath.h"
#include "tests/support/NttPathTesting.h"
#include "tests/support/NttPaths.h"

namespace {

using limbs::Limb;
using limbs::NttPath;
using ntt_paths::Name;
using ntt_paths::ScopedPath;

// From each path, a scope on each path, with a scope on each path inside it.
TEST(ScopedPath, PutsBackThePathInUseBeforeIt) {
  const auto paths = limbs::AvailableNttPaths();
  for (const NttPath before : paths) {
    for (const NttPath outer : paths) {
      for (const NttPath inner : paths) {
        SCOPED_TRACE(std::string("from the ") + Name(before) + " path, a scope on the " + Name(outer) +
                     " path with one on the " + Name(inner) + " path inside");
        limbs::UseNttPath(before);
        {
          const ScopedPath outerScope(outer);
          EXPECT_EQ(limbs::NttPathInUse(), outer);
          {
            const ScopedPath innerScope(inner);
            EXPECT_EQ(limbs::NttPathInUse(), inner);
          }
          EXPECT_EQ(limbs::NttPathInUse(), outer);
        }
        EXPECT_EQ(limbs::NttPathInUse(), before);
      }
    }
  }
}

TEST(ScopedPath, LeavesOutOfItsRecordTheTransformsBeforeIt) {
  const std::vector<Limb> a(40, 1);
  std::vector<Limb> product(2 * a.size());
  limbs::NttMultiply(product.data(), a.data(), a.size(), a.data(), a.size());
  const ScopedPath scope(limbs::NttPathInUse());
  const limbs::NttRecord ran = limbs::TakeNttRecord();
  EXPECT_FALSE(ran.Ran(NttPath::kScalar) || ran.Ran(NttPath::kVector));
}

}  // namespace
