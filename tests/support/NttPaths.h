#pragma once
// The transforms' two paths, for cases that run on each: the scalar path
// always, the vector path (AVX-512) where the processor has it, and the
// kernels that each stands for. Free of any test framework, so that the
// fuzz targets include it too.
#include <string>
#include <vector>

#include "numeric/limbs/LimbNtt.h"
#include "numeric/limbs/NttKernels_p.h"
#include "numeric/limbs/NttLanes_p.h"

namespace ntt_paths {

// The paths this processor runs, false for scalar and true for vector. The
// path in use is not touched, so that a test can still see the one the
// program starts on.
inline std::vector<bool> Available() {
#ifdef KESTRANE_EIGHT_LANES
  if (limbs::EightLanesSupported()) return {false, true};
#endif
  return {false};
}

inline const char* Name(bool vector) { return vector ? "vector" : "scalar"; }

// The kernels a path stands for: eight lanes on the vector path, which runs
// transforms too short for them with one lane, as the scalar path runs all.
inline limbs::NttKernelSet KernelsOf(bool vector) {
  return vector ? limbs::NttKernelSet::kEightLanes : limbs::NttKernelSet::kOneLane;
}

// Whether the transforms, by their record, ran kernels that the path
// excludes: the eight lanes on the scalar path.
inline bool LeftPath(const limbs::NttRecord& record, bool vector) {
  return !vector && record.Ran(limbs::NttKernelSet::kEightLanes);
}

// Whether the transforms, by their record, ran on the path: with its
// kernels, and with none that it excludes.
inline bool RanOn(const limbs::NttRecord& record, bool vector) {
  return record.Ran(KernelsOf(vector)) && !LeftPath(record, vector);
}

// Paths in words, with a note when this processor has no AVX-512.
inline std::string Describe(bool scalar, bool vector) {
  std::string text = scalar && vector ? "scalar and vector (AVX-512)"
                     : scalar         ? "scalar only"
                     : vector         ? "vector only (AVX-512)"
                                      : "none";
  if (Available().size() == 1) text += " (this processor has no AVX-512)";
  return text;
}

// Runs the transforms on one path for its scope, with a record that starts
// with it, then puts back the path that was in use.
class ScopedPath {
 public:
  explicit ScopedPath(bool vector) : before_(limbs::NttVectorPath()) {
    limbs::UseNttVectorPath(vector);
    limbs::TakeNttRecord();
  }
  ~ScopedPath() { limbs::UseNttVectorPath(before_); }
  ScopedPath(const ScopedPath&) = delete;
  ScopedPath& operator=(const ScopedPath&) = delete;

 private:
  bool before_;
};

}  // namespace ntt_paths
