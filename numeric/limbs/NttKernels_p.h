// Not the limbs' interface: internal to numeric/limbs/, it may change without notice.
#pragma once
// Which kernels the transforms ran: each factor, product and square runs
// with the kernel set that one place chooses for it, and a record notes the
// choice, so that tests can check that a path ran the kernels it stands for.
#include <cstddef>

namespace limbs {

// One lane at a time, or eight (AVX-512).
enum class NttKernelSet { kOneLane, kEightLanes };
enum class NttStep { kFactor, kProduct, kSquare };

// The steps that ran, each with its kernel set.
class NttRecord {
 public:
  void Note(NttKernelSet set, NttStep step) { ran_[Index(set)][Index(step)] = true; }
  bool Ran(NttKernelSet set) const {
    bool any = false;
    for (const bool ran : ran_[Index(set)]) any |= ran;
    return any;
  }
  bool Ran(NttStep step) const {
    bool any = false;
    for (const auto& steps : ran_) any |= steps[Index(step)];
    return any;
  }
  NttRecord& operator|=(const NttRecord& other) {
    for (std::size_t set = 0; set < kSets; ++set) {
      for (std::size_t step = 0; step < kSteps; ++step) ran_[set][step] |= other.ran_[set][step];
    }
    return *this;
  }

 private:
  static constexpr std::size_t kSets = 2;
  static constexpr std::size_t kSteps = 3;
  template <typename E>
  static std::size_t Index(E e) {
    return static_cast<std::size_t>(e);
  }
  bool ran_[kSets][kSteps] = {};
};

// The record of what ran since the last call, which starts a new one.
NttRecord TakeNttRecord();

}  // namespace limbs
