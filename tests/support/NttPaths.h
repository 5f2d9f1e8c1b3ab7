#pragma once
// The transforms' two paths, for cases that run on each: their names, the
// kernels a path excludes, and a scope on one path. Free of any test
// framework, so that the benchmarks and the fuzz targets include it too.
#include "numeric/limbs/NttPath.h"

namespace ntt_paths {

using limbs::NttPath;

inline const char* Name(NttPath path) { return path == NttPath::kVector ? "vector" : "scalar"; }

// Whether the transforms, by their record, ran kernels that the path
// excludes: the vector path's on the scalar path. (The vector path runs
// transforms too short for its own kernels with the scalar path's.)
inline bool LeftPath(const limbs::NttRecord& record, NttPath path) {
  return path == NttPath::kScalar && record.Ran(NttPath::kVector);
}

// Runs the transforms on one path for its scope, with a record that starts
// with it, then puts back the path that was in use.
class ScopedPath {
 public:
  explicit ScopedPath(NttPath path) : before_(limbs::NttPathInUse()) {
    limbs::UseNttPath(path);
    limbs::TakeNttRecord();
  }
  ~ScopedPath() { limbs::UseNttPath(before_); }
  ScopedPath(const ScopedPath&) = delete;
  ScopedPath& operator=(const ScopedPath&) = delete;

 private:
  NttPath before_;
};

}  // namespace ntt_paths
