#pragma once
// GMP as the reference of the big-integer fuzz targets: the values move
// through the shared bridge; here are the checks of a record against it.
#include <gmp.h>

#include <string>

#include "fuzz/FuzzInput.h"
#include "numeric/ScopedRecord.h"
#include "numeric/cHugeIntIOS.h"
#include "tests/support/GmpBridge.h"

namespace fuzz {

using gmp_bridge::Assign;
using gmp_bridge::Decimal;
using gmp_bridge::Mpz;
using gmp_bridge::ToMpz;

// A HugeInt that is released at the end of its scope.
using Int = cHugeIntIOS::ScopedRecord<cHugeIntIOS::HugeInt>;

// The record is a well-formed, normalised magnitude.
inline void CheckWord(const cHugeIntIOS::HugeWord& a, const char* what) {
  Check(a.Used >= 0 && a.Used <= a.Alloc, what, "Used outside 0..Alloc");
  Check((a.Data != nullptr) == (a.Alloc > 0), what, "Data set but not Alloc, or the other way round");
  Check(a.Used == 0 || a.Data[a.Used - 1] != 0, what, "a zero word at the top");
}

// The record holds exactly `expected`, sign and magnitude, its invariants kept.
inline void CheckInt(const cHugeIntIOS::HugeInt& a, const mpz_t expected, const char* what) {
  CheckWord(a.Value, what);
  Mpz magnitude;
  ToMpz(magnitude.z, a.Value);
  Check(a.Sign == mpz_sgn(expected), what, "wrong sign " + std::to_string(a.Sign) + ", expected " + Decimal(expected));
  Check(mpz_cmpabs(magnitude.z, expected) == 0, what, Decimal(magnitude.z) + " instead of " + Decimal(expected));
}

}  // namespace fuzz
