// Not the limbs' interface: internal to numeric/limbs/, it may change without notice.
#pragma once
// The lengths at which the multiplication and the parse change their way,
// tuned by the benchmarks; the tests take the sizes on each side of every
// switch from here.
#include <cstddef>

namespace limbs {

// Below this many limbs in the shorter operand the schoolbook product wins.
inline constexpr std::size_t kKaratsubaThreshold = 24;
// From this many limbs in the shorter operand on, the transform is the
// fastest.
inline constexpr std::size_t kNttThreshold = 1800;
// From powers of this many limbs on, the parse multiplies by a transform
// prepared once, which beats Karatsuba there (the one-off transform beats it
// only from kNttThreshold).
inline constexpr std::size_t kFactorThreshold = 250;

}  // namespace limbs
