#pragma once
// GMP as the reference of the big-integer fuzz targets: values moved between
// the unit's records and mpz_t, and the checks of a record's invariants.
#include <gmp.h>

#include <string>

#include "fuzz/FuzzInput.h"
#include "numeric/cHugeIntIOS.h"

namespace fuzz {

struct Mpz {
  mpz_t z;
  Mpz() { mpz_init(z); }
  ~Mpz() { mpz_clear(z); }
  Mpz(const Mpz&) = delete;
  Mpz& operator=(const Mpz&) = delete;
};

// A HugeInt that is released at the end of its scope.
struct Int {
  cHugeIntIOS::HugeInt h;
  Int() { cHugeIntIOS::HugeIntInitZero(h); }
  ~Int() { cHugeIntIOS::HugeIntFinalise(h); }
  Int(const Int&) = delete;
  Int& operator=(const Int&) = delete;
};

inline std::string Decimal(const mpz_t value) {
  std::string text(mpz_sizeinbase(value, 10) + 2, '\0');
  mpz_get_str(text.data(), 10, value);
  text.resize(text.find('\0'));
  return text;
}

// The magnitude as GMP reads its words; the record's Sign is not read.
inline void MagnitudeOf(mpz_t out, const cHugeIntIOS::HugeWord& a) {
  mpz_import(out, static_cast<std::size_t>(a.Used), -1, sizeof(std::uint32_t), 0, 0, a.Data);
}

// A := value, through the unit's own storage routines.
inline void Assign(cHugeIntIOS::HugeInt& a, const mpz_t value) {
  const std::size_t words = (mpz_sizeinbase(value, 2) + 31) / 32;
  cHugeIntIOS::HugeWordSetSize(a.Value, static_cast<std::int32_t>(words));
  std::size_t count = 0;
  mpz_export(a.Value.Data, &count, -1, sizeof(std::uint32_t), 0, 0, value);
  cHugeIntIOS::HugeWordSetSize(a.Value, static_cast<std::int32_t>(count));
  a.Sign = static_cast<std::int8_t>(mpz_sgn(value));
}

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
  MagnitudeOf(magnitude.z, a.Value);
  Check(a.Sign == mpz_sgn(expected), what, "wrong sign " + std::to_string(a.Sign) + ", expected " + Decimal(expected));
  Check(mpz_cmpabs(magnitude.z, expected) == 0, what, Decimal(magnitude.z) + " instead of " + Decimal(expected));
}

}  // namespace fuzz
