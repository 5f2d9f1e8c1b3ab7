/*
 * Sets the glibc malloc mmap and trim thresholds to 32 MB and 256 MB.
 */
#include "rtl/HeapPolicy.h"

#include <malloc.h>

namespace rtl {

void SetHeapPolicy() {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

}  // namespace rtl
