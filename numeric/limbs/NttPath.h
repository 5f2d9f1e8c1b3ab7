#pragma once
// The transforms' two paths. The scalar path runs every transform one point
// at a time; the vector path runs those of kSmallestVectorTransform points
// or more eight points at a time, with AVX-512 (F and DQ), and the shorter
// ones with the scalar path's kernels. Both give the same values. The scalar
// path runs everywhere, the vector path only where the processor has
// AVX-512, and the transforms start on it there.
#include <cstddef>
#include <span>

namespace limbs {

enum class NttPath { kScalar, kVector };

// The shortest transform that the vector path runs with its own kernels, in
// points: the shortest they take, a block of four points in each of their
// eight lanes.
inline constexpr std::size_t kSmallestVectorTransform = 32;

// The paths this processor runs: the scalar path, then the vector path where
// it has it.
std::span<const NttPath> AvailableNttPaths();
// The path in use, and a change of it to one of AvailableNttPaths().
NttPath NttPathInUse();
void UseNttPath(NttPath path);

// Each factor, product and square runs with the kernels of one path, chosen
// in one place, and a record notes the choice, so that tests can check that
// a path ran the kernels it stands for.
enum class NttStep { kFactor, kProduct, kSquare };

// The steps that ran, each with the path whose kernels ran it.
class NttRecord {
 public:
  void Note(NttPath kernels, NttStep step) { ran_[Index(kernels)][Index(step)] = true; }
  bool Ran(NttPath kernels) const {
    bool any = false;
    for (const bool ran : ran_[Index(kernels)]) any |= ran;
    return any;
  }
  bool Ran(NttStep step) const {
    bool any = false;
    for (const auto& steps : ran_) any |= steps[Index(step)];
    return any;
  }
  NttRecord& operator|=(const NttRecord& other) {
    for (std::size_t kernels = 0; kernels < kPaths; ++kernels) {
      for (std::size_t step = 0; step < kSteps; ++step) ran_[kernels][step] |= other.ran_[kernels][step];
    }
    return *this;
  }

 private:
  static constexpr std::size_t kPaths = 2;
  static constexpr std::size_t kSteps = 3;
  template <typename E>
  static std::size_t Index(E e) {
    return static_cast<std::size_t>(e);
  }
  bool ran_[kPaths][kSteps] = {};
};

// The record of what ran since the last call, which starts a new one.
NttRecord TakeNttRecord();

}  // namespace limbs
