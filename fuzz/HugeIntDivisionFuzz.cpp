// HugeIntDivideHugeInt and HugeIntMod (and through them HugeWordDivide) on
// any operands, against GMP: the quotient truncated toward zero, the
// remainder |A| mod |B|, every record the call does not write left as it was,
// with results over the operands' own records too, and EDivByZero for a zero
// divisor with nothing written.
//
// Input: byte 0 holds flags, byte 1 the divisor's length in bytes; then the
// divisor's bytes and the dividend's, least significant first.
//   bits 0-1  records: 0 all apart, 1 quotient over the dividend and
//             remainder over the divisor, 2 the other way round, 3 the
//             dividend's record as the divisor too
//   bit 2, 3  the dividend, the divisor negative
//   bits 4-5  the dividend: 0 as given, 1 X * divisor, 2 X * divisor - 1,
//             3 X * divisor + 1, X the dividend's bytes (remainders at the
//             edges of the quotient's digit estimates)
//   bit 6     the divisor is the lookup's modulus, 31102
//   bit 7     HugeIntMod rather than HugeIntDivideHugeInt
#include <algorithm>

#include "fuzz/GmpOracle.h"
#include "rtl/Exceptions.h"

namespace {

using namespace cHugeIntIOS;

// One record of the call and the value it must hold afterwards.
struct Slot {
  fuzz::Int record;
  fuzz::Mpz expected;
};

void Operands(const std::uint8_t* data, std::size_t size, mpz_t dividend, mpz_t divisor) {
  const std::uint8_t flags = data[0];
  const std::size_t divisorBytes = std::min<std::size_t>(data[1], size - 2);
  const std::uint8_t* bytes = data + 2;
  if (flags & 0x40) {
    mpz_set_ui(divisor, 31102);
  } else {
    mpz_import(divisor, divisorBytes, -1, 1, 0, 0, bytes);
  }
  mpz_import(dividend, size - 2 - divisorBytes, -1, 1, 0, 0, bytes + divisorBytes);
  const unsigned shape = (flags >> 4) & 3;
  if (shape != 0) mpz_mul(dividend, dividend, divisor);
  if (shape == 2) mpz_sub_ui(dividend, dividend, 1);
  if (shape == 3) mpz_add_ui(dividend, dividend, 1);
  mpz_abs(dividend, dividend);
  if (flags & 0x04) mpz_neg(dividend, dividend);
  if (flags & 0x08) mpz_neg(divisor, divisor);
  if ((flags & 3) == 3) mpz_set(divisor, dividend);  // one record serves as both
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const unsigned records = data[0] & 3;
  const bool modOnly = data[0] & 0x80;

  enum { kDividend, kDivisor, kQuotient, kRemainder };
  const char* const names[] = {"dividend's record", "divisor's record", "quotient's record", "remainder's record"};
  Slot slots[4];
  Operands(data, size, slots[kDividend].expected.z, slots[kDivisor].expected.z);
  mpz_set_si(slots[kQuotient].expected.z, -7);
  mpz_set_si(slots[kRemainder].expected.z, 7);
  for (Slot& slot : slots) fuzz::Assign(slot.record, slot.expected.z);

  fuzz::Mpz a, b;
  mpz_set(a.z, slots[kDividend].expected.z);
  mpz_set(b.z, slots[kDivisor].expected.z);
  HugeInt& A = slots[kDividend].record;
  HugeInt& B = slots[records == 3 ? kDividend : kDivisor].record;
  const int q = records == 1 ? kDividend : records == 2 ? kDivisor : kQuotient;
  const int r = records == 1 ? kDivisor : records == 2 ? kDividend : kRemainder;

  const bool zeroDivisor = mpz_sgn(b.z) == 0;
  try {
    if (modOnly) {
      HugeIntMod(A, B, slots[r].record);
    } else {
      HugeIntDivideHugeInt(A, B, slots[q].record, slots[r].record);
    }
    fuzz::Check(!zeroDivisor, "no error for a zero divisor");
    if (!modOnly) mpz_tdiv_q(slots[q].expected.z, a.z, b.z);
    mpz_abs(a.z, a.z);
    mpz_abs(b.z, b.z);
    mpz_tdiv_r(slots[r].expected.z, a.z, b.z);
  } catch (const rtl::EDivByZero& e) {
    fuzz::Check(zeroDivisor, "EDivByZero for a nonzero divisor");
    fuzz::Check(e.Message() == u"Division by zero", "wrong message", rtl::ToUtf8(e.Message()));
  }
  for (int i = 0; i < 4; ++i) fuzz::CheckInt(slots[i].record, slots[i].expected.z, names[i]);
  return 0;
}
