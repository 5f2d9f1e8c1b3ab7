#pragma once
// A HugeWord or HugeInt that lives for one scope: initialised when it is
// constructed, finalised when it is destroyed, on every way out of the scope,
// an exception included. It is the record itself (it derives from it), so it
// goes wherever the unit's routines take one. It cannot be copied: two
// holders of one block would release it twice.
#include <cstdint>

#include "numeric/cHugeIntIOS.h"

namespace cHugeIntIOS {

// How each kind of record starts and ends, by the unit's own routines.
inline void InitRecord(HugeWord& A) { HugeWordInit(A); }
inline void InitRecord(HugeWord& A, const HugeWord& B) { HugeWordInitHugeWord(A, B); }
inline void InitRecord(HugeInt& A) { HugeIntInitZero(A); }
inline void InitRecord(HugeInt& A, std::int32_t B) { HugeIntInitInt32(A, B); }
inline void FinaliseRecord(HugeWord& A) { HugeWordFinalise(A); }
inline void FinaliseRecord(HugeInt& A) { HugeIntFinalise(A); }

template <class Record>
class ScopedRecord : public Record {
 public:
  // Zero, holding no block.
  ScopedRecord() { InitRecord(*this); }
  // Starts with a value: a HugeWord as a copy of another, a HugeInt from a
  // 32-bit integer. Should that fail, nothing is held and nothing is released.
  template <class Value>
  explicit ScopedRecord(const Value& value) {
    InitRecord(*this, value);
  }
  ~ScopedRecord() { FinaliseRecord(*this); }
  ScopedRecord(const ScopedRecord&) = delete;
  ScopedRecord& operator=(const ScopedRecord&) = delete;
};

}  // namespace cHugeIntIOS
