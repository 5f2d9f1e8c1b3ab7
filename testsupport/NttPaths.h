#pragma once
// The transforms' two paths, for cases that run on each: the scalar path
// always, the vector path (AVX-512) where the processor has it. Free of any
// test framework, so that the fuzz targets include it too.
#include <vector>

#include "numeric/limbs/LimbNtt.h"

namespace ntt_paths {

// The paths this processor runs, false for scalar and true for vector; the
// path in use is left as it was.
inline std::vector<bool> Available() {
  const bool before = limbs::NttVectorPath();
  std::vector<bool> paths{false};
  if (limbs::UseNttVectorPath(true)) paths.push_back(true);
  limbs::UseNttVectorPath(before);
  return paths;
}

inline const char* Name(bool vector) { return vector ? "vector" : "scalar"; }

// Which paths the cases ran on, as one line.
inline const char* Summary() {
  return Available().size() > 1 ? "NTT paths run: scalar and vector (AVX-512)"
                                : "NTT paths run: only the scalar path (this processor has no AVX-512)";
}

// Runs the transforms on one path for its scope, then puts back the path
// that was in use.
class ScopedPath {
 public:
  explicit ScopedPath(bool vector) : before_(limbs::NttVectorPath()) { limbs::UseNttVectorPath(vector); }
  ~ScopedPath() { limbs::UseNttVectorPath(before_); }
  ScopedPath(const ScopedPath&) = delete;
  ScopedPath& operator=(const ScopedPath&) = delete;

 private:
  bool before_;
};

}  // namespace ntt_paths
