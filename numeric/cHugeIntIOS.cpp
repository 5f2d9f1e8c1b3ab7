/*
 * Implements unsigned and signed integers of any size on caller-owned records of 32-bit words,
 * least significant word first. The storage routines allocate, grow and shrink a record's block on
 * the C heap. Most value-changing routines size their result through HugeWordSetSize and trim it
 * with HugeWordNormalise, so that comparisons and conversions can rely on normalised input.
 * Division handles trivial divisors directly and otherwise does long division, via the limbs
 * routines, on normalised copies of the operands. Decimal text goes through the limbs reader and
 * is copied in as words, and the signed routines pair a HugeWord with a sign.
 */
#include "numeric/cHugeIntIOS.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "numeric/ScopedRecord.h"
#include "numeric/limbs/DecimalLimbs.h"
#include "numeric/limbs/WordDivision.h"
#include "rtl/Exceptions.h"

namespace cHugeIntIOS {
namespace {

// The largest block: its size in bytes, 4 * count, is a signed 32-bit number.
constexpr std::int32_t kMaxWords = 536870911;
// The largest value whose bit count, 32 * Used, is a signed 32-bit number.
constexpr std::int32_t kMaxBitWords = 67108863;

void Require(bool condition) {
  if (!condition) throw rtl::EAssertionFailed(u"Assertion failure");
}

// The limit keeps 4 * count within a signed 32-bit number: 536870911 words is 2147483644 bytes.
std::size_t BlockBytes(std::int32_t count) {
  if (count > kMaxWords) throw rtl::EIntOverflow(u"Integer overflow");
  return static_cast<std::size_t>(count) * sizeof(std::uint32_t);
}

// Counts every bit of the used words, including the top word's leading zeros; the limit keeps 32 *
// Used from overflowing (67108863 * 32 = 2147483616).
std::int32_t BitCount(const HugeWord& A) {
  if (A.Used > kMaxBitWords) throw rtl::EIntOverflow(u"Integer overflow");
  return A.Used * 32;
}

}  // namespace

// ---- Errors ----

void RaiseDivByZeroError() { throw rtl::EDivByZero(u"Division by zero"); }
void RaiseRangeError() { throw rtl::ERangeError(u"Range error"); }
void RaiseConvertError() { throw rtl::EConvertError(u"Convert error"); }

// ---- Storage ----

void HugeWordInit(HugeWord& A) {
  A.Used = 0;
  A.Alloc = 0;
  A.Data = nullptr;
}

// Sets only Data and Alloc and leaves Used to the caller; the growth routines call it only when
// Alloc is 0.
void HugeWordAlloc(HugeWord& A, std::int32_t Count) {
  Require(Count > 0);
  void* block = std::malloc(BlockBytes(Count));
  if (block == nullptr) throw rtl::EOutOfMemory();
  A.Data = static_cast<std::uint32_t*>(block);
  A.Alloc = Count;
}

void HugeWordAllocZero(HugeWord& A, std::int32_t Count) {
  HugeWordAlloc(A, Count);
  // Zeroes all Count words; recomputing the size cannot throw, since HugeWordAlloc already
  // accepted Count.
  std::memset(A.Data, 0, BlockBytes(Count));
}

void HugeWordFree(HugeWord& A) {
  // Used is not changed here; HugeWordFinalise tests Data before calling this.
  Require(A.Alloc > 0);
  Require(A.Data != nullptr);
  std::free(A.Data);
  A.Alloc = 0;
  A.Data = nullptr;
}

void HugeWordRealloc(HugeWord& A, std::int32_t Count) {
  Require(Count >= 0);
  // An equal size returns at once, so asking for 0 words on a blockless record does nothing.
  if (Count == A.Alloc) return;
  if (Count == 0) {
    HugeWordFree(A);
  } else if (A.Alloc == 0) {
    HugeWordAlloc(A, Count);
  } else {
    // realloc keeps the first min(old, new) words; on failure the old block stays valid and the
    // record is not touched.
    void* block = std::realloc(A.Data, BlockBytes(Count));
    if (block == nullptr) throw rtl::EOutOfMemory();
    A.Data = static_cast<std::uint32_t*>(block);
    A.Alloc = Count;
  }
}

void HugeWordFinalise(HugeWord& A) {
  // Because HugeWordFree clears Data, finalising a blockless or already finalised record does
  // nothing.
  if (A.Data != nullptr) HugeWordFree(A);
}

void HugeWordSetSize(HugeWord& A, std::int32_t Count) {
  Require(Count >= 0);
  const std::int32_t used = A.Used;
  if (Count == used) return;
  // A shrink only lowers Used; the block and the words above are kept for later growth.
  if (Count < used) {
    A.Used = Count;
    return;
  }
  if (A.Alloc == 0) {
    HugeWordAllocZero(A, Count);
  } else {
    // Growth past the block at least doubles it: Alloc 4 growing to 5 words reallocates to 8.
    if (Count > A.Alloc) HugeWordRealloc(A, std::max(2 * A.Alloc, Count));
    // Only the words newly brought into use are zeroed, because words between Used and Alloc may
    // hold leftovers of a longer value.
    std::memset(A.Data + used, 0, static_cast<std::size_t>(Count - used) * sizeof(std::uint32_t));
  }
  A.Used = Count;
}

void HugeWordNormalise(HugeWord& A) {
  std::int32_t used = A.Used;
  while (used > 0 && A.Data[used - 1] == 0) --used;
  if (used != A.Used) HugeWordSetSize(A, used);
}

// ---- Values, comparison and bits ----

void HugeWordInitHugeWord(HugeWord& A, const HugeWord& B) {
  // Meant for a record not yet initialised: exactly B.Used words are allocated, and zero gets no
  // block.
  const std::int32_t n = B.Used;
  if (n == 0) {
    HugeWordInit(A);
    return;
  }
  HugeWordAlloc(A, n);
  A.Used = n;
  std::memcpy(A.Data, B.Data, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
}

void HugeWordAssignZero(HugeWord& A) { HugeWordSetSize(A, 0); }

void HugeWordAssignOne(HugeWord& A) {
  // A shrink from a longer value keeps the old Data[0], so the word is written explicitly.
  HugeWordSetSize(A, 1);
  A.Data[0] = 1;
}

void HugeWordAssignWord32(HugeWord& A, std::uint32_t B) {
  // Zero must be Used 0, not one word holding 0.
  if (B == 0) {
    HugeWordAssignZero(A);
    return;
  }
  HugeWordSetSize(A, 1);
  A.Data[0] = B;
}

void HugeWordAssignInt32(HugeWord& A, std::int32_t B) {
  if (B < 0) RaiseRangeError();
  HugeWordAssignWord32(A, static_cast<std::uint32_t>(B));
}

void HugeWordAssign(HugeWord& A, const HugeWord& B) {
  const std::int32_t n = B.Used;
  HugeWordSetSize(A, n);
  // The block test skips the copy when A and B are one record; the copy comes after SetSize
  // because growing may move A's block.
  if (n != 0 && A.Data != B.Data) {
    std::memcpy(A.Data, B.Data, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
  }
}

bool HugeWordIsZero(const HugeWord& A) { return A.Used == 0; }

bool HugeWordIsOne(const HugeWord& A) { return A.Used == 1 && A.Data[0] == 1; }

std::uint32_t HugeWordToWord32(const HugeWord& A) {
  // A normalised value of more than one word exceeds 2^32 - 1.
  if (A.Used > 1) RaiseRangeError();
  return A.Used == 0 ? 0 : A.Data[0];
}

std::int32_t HugeWordCompareWord32(const HugeWord& A, std::uint32_t B) {
  if (A.Used == 0) return B == 0 ? 0 : -1;
  if (A.Used > 1) return 1;
  if (A.Data[0] == B) return 0;
  return A.Data[0] < B ? -1 : 1;
}

std::int32_t HugeWordCompare(const HugeWord& A, const HugeWord& B) {
  // For normalised values the longer one is larger; the same block means one record; otherwise
  // words are compared from the top down.
  if (A.Used != B.Used) return A.Used > B.Used ? 1 : -1;
  if (A.Data == B.Data) return 0;
  for (std::int32_t i = A.Used - 1; i >= 0; --i) {
    if (A.Data[i] != B.Data[i]) return A.Data[i] < B.Data[i] ? -1 : 1;
  }
  return 0;
}

bool HugeWordIsBitSet(const HugeWord& A, std::int32_t B) {
  if (B < 0) return false;
  if (B >= BitCount(A)) return false;
  return (A.Data[B / 32] >> (B % 32)) & 1;
}

void HugeWordSetBit(HugeWord& A, std::int32_t B) {
  if (B < 0) return;
  const std::int32_t w = B / 32;
  // Setting bit 40 of a one-word value grows it to Used 2 and sets bit 8 of Data[1].
  if (w >= A.Used) HugeWordSetSize(A, w + 1);
  A.Data[w] |= std::uint32_t{1} << (B % 32);
}

std::int32_t HugeWordSetBitScanReverse(const HugeWord& A) {
  const std::int32_t bits = BitCount(A);
  for (std::int32_t w = bits / 32 - 1; w >= 0; --w) {
    // Gives 32 * w + 31 - leading zeros of the top nonzero word: Data {0, 0x10} gives 32 + 31 - 27
    // = 36. Zero gives -1.
    if (A.Data[w] != 0) return 32 * w + 31 - std::countl_zero(A.Data[w]);
  }
  return -1;
}

// ---- Arithmetic ----

void HugeWordShl1(HugeWord& A) {
  const std::int32_t u = A.Used;
  if (u == 0) return;
  // The top bit that would be lost lands in a new top word of 1 first; the loop below never
  // touches that word.
  if (A.Data[u - 1] & 0x80000000u) {
    HugeWordSetSize(A, u + 1);
    A.Data[u] = 1;
  }
  // Read after the possible growth, which may move the block.
  std::uint32_t* d = A.Data;
  for (std::int32_t i = u - 1; i >= 1; --i) d[i] = (d[i] << 1) | (d[i - 1] >> 31);
  d[0] <<= 1;
}

void HugeWordAddWord32(HugeWord& A, std::uint32_t B) {
  if (B == 0) return;
  if (A.Used == 0) {
    HugeWordAssignWord32(A, B);
    return;
  }
  const std::int32_t u = A.Used;
  // After the first word the carry is at most 1, and the loop stops once it is 0: {0xFFFFFFFF, 5}
  // + 1 gives {0, 6}.
  std::uint64_t carry = B;
  for (std::int32_t i = 0; i < u; ++i) {
    const std::uint64_t sum = A.Data[i] + carry;
    A.Data[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
    if (carry == 0) return;
  }
  // Reached only when every word was 0xFFFFFFFF: the value gains a top word of 1.
  HugeWordSetSize(A, u + 1);
  A.Data[u] = 1;
}

std::int32_t HugeWordSubtract(HugeWord& A, const HugeWord& B) {
  // |0 - B| = B with sign -1, and |A - 0| = A with sign 1.
  if (HugeWordIsZero(A)) {
    if (HugeWordIsZero(B)) return 0;
    HugeWordAssign(A, B);
    return -1;
  }
  if (HugeWordIsZero(B)) return 1;
  const std::int32_t order = HugeWordCompare(A, B);
  if (order == 0) {
    HugeWordAssignZero(A);
    return 0;
  }
  // A larger B first widens A with zero words so that A can hold the result; minuend and
  // subtrahend are references, so they see the widened A.
  if (order < 0) HugeWordSetSize(A, B.Used);
  const HugeWord& minuend = order > 0 ? A : B;
  const HugeWord& subtrahend = order > 0 ? B : A;
  std::uint32_t* d = A.Data;
  std::uint64_t borrow = 0;
  for (std::int32_t i = 0; i < subtrahend.Used; ++i) {
    // Adding 2^32, or 2^32 - 1 to pay a pending borrow, keeps t non-negative, and a high word of 0
    // means the next word borrows. With no borrow, 0 - 1 gives t = 0xFFFFFFFF and sets the borrow.
    // Both operands are read before d[i] is written.
    const std::uint64_t t = (borrow ? 0xFFFFFFFFull : 0x100000000ull) + minuend.Data[i] - subtrahend.Data[i];
    d[i] = static_cast<std::uint32_t>(t);
    borrow = (t >> 32) == 0;
  }
  // Runs only when A is the minuend; each 0 word becomes 0xFFFFFFFF and passes the borrow on.
  for (std::int32_t i = subtrahend.Used; borrow && i < minuend.Used; ++i) {
    borrow = minuend.Data[i] == 0;
    d[i] = minuend.Data[i] - 1;
  }
  // {0, 1} - {1} leaves {0xFFFFFFFF, 0}, which is trimmed to one word.
  HugeWordNormalise(A);
  return order;
}

void HugeWordMultiplyWord8(HugeWord& A, std::uint8_t B) {
  if (A.Used == 0) return;
  if (B == 0) {
    HugeWordAssignZero(A);
    return;
  }
  if (B == 1) return;
  const std::int32_t u = A.Used;
  std::uint64_t carry = 0;
  for (std::int32_t i = 0; i < u; ++i) {
    // Each product is below 2^40, so the carry stays under 256.
    const std::uint64_t product = static_cast<std::uint64_t>(A.Data[i]) * B + carry;
    A.Data[i] = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) {
    HugeWordSetSize(A, u + 1);
    A.Data[u] = static_cast<std::uint32_t>(carry);
  }
}

// ---- Division and decimal parsing ----

namespace {

// Q := A div B and R := A mod B for copies A > B >= 2, with Q and R zero.
void DivideCopies(HugeWord& A, HugeWord& B, HugeWord& Q, HugeWord& R) {
  const std::int32_t n = A.Used;
  const std::int32_t m = B.Used;
  // A one-word divisor needs no normalising: Q gets n words, and the word division's result
  // becomes R.
  if (m == 1) {
    HugeWordSetSize(Q, n);
    HugeWordAssignWord32(R, limbs::DivideByWord(Q.Data, A.Data, n, B.Data[0]));
    HugeWordNormalise(Q);
    return;
  }
  // Normalise: shift both so that the divisor's top bit is set. The long
  // division works on the shifted dividend and the word shifted out of it,
  // in a record of its own, so that R grows only to the remainder's length.
  ScopedRecord<HugeWord> work;
  HugeWordSetSize(work, n + 1);
  std::uint32_t* u = work.Data;
  // A top divisor word 0x00012345 gives shift 15; the bits pushed out of the dividend go to u[n].
  const int shift = std::countl_zero(B.Data[m - 1]);
  if (shift == 0) {
    std::memcpy(u, A.Data, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
    u[n] = 0;
  } else {
    u[n] = limbs::ShiftLeft(u, A.Data, n, shift);
    // The divisor is shifted in place, so only copies may come here.
    limbs::ShiftLeft(B.Data, B.Data, m, shift);
  }

  // Divide.
  HugeWordSetSize(Q, n - m + 1);
  // An n-word by m-word quotient has at most n - m + 1 words; afterwards the still-shifted
  // remainder is read from u's low m words.
  limbs::DivideLong(Q.Data, u, n, B.Data, m);
  HugeWordNormalise(Q);

  // Denormalise the remainder.
  HugeWordSetSize(R, m);
  if (shift == 0) {
    std::memcpy(R.Data, u, static_cast<std::size_t>(m) * sizeof(std::uint32_t));
  } else {
    limbs::ShiftRight(R.Data, u, m, shift);
  }
  HugeWordNormalise(R);
}

}  // namespace

void HugeWordDivide_RR(const HugeWord& A, const HugeWord& B, HugeWord& Q, HugeWord& R) {
  if (HugeWordIsZero(B)) RaiseDivByZeroError();
  // Q is written before R, so Q is still A even when R is A's record.
  if (HugeWordIsOne(B)) {
    HugeWordAssign(Q, A);
    HugeWordAssignZero(R);
    return;
  }
  if (HugeWordIsZero(A)) {
    HugeWordAssignZero(Q);
    HugeWordAssignZero(R);
    return;
  }
  const std::int32_t order = HugeWordCompare(A, B);
  if (order < 0) {
    // R is written first, so a Q that is A's record is read before it is zeroed.
    HugeWordAssign(R, A);
    HugeWordAssignZero(Q);
    return;
  }
  if (order == 0) {
    HugeWordAssignOne(Q);
    HugeWordAssignZero(R);
    return;
  }
  // The outputs may be the inputs' records: work from copies, released
  // divisor first on every way out.
  ScopedRecord<HugeWord> dividend(A);
  ScopedRecord<HugeWord> divisor(B);
  // DivideCopies expects zero outputs; they are cleared only after the copies are taken.
  HugeWordAssignZero(R);
  HugeWordAssignZero(Q);
  DivideCopies(dividend, divisor, Q, R);
}

void HugeWordDivide(const HugeWord& A, const HugeWord& B, HugeWord& Q, HugeWord& R) { HugeWordDivide_RR(A, B, Q, R); }

namespace {

// StrToHugeWordA on text[0..length), which is not empty.
void ReadDecimal(const char16_t* text, std::size_t length, HugeWord& A) {
  // Text that starts with a non-digit leaves A zero when the convert error is raised.
  HugeWordAssignZero(A);
  const std::size_t digits = limbs::LeadingDigits(text, length);
  const limbs::LimbVector value = limbs::DecimalToLimbs(text, digits);
  if (!value.empty()) {
    // A top limb below 2^32 fills one word: limb {5} gives 1 word, and two limbs with top 2^32
    // give 4. The top limb is nonzero, so A ends normalised.
    const bool topHalfUsed = (value.back() >> 32) != 0;
    const std::size_t words = 2 * value.size() - (topHalfUsed ? 0 : 1);
    if (words > static_cast<std::size_t>(kMaxWords)) throw rtl::EIntOverflow(u"Integer overflow");
    HugeWordSetSize(A, static_cast<std::int32_t>(words));
    // Copied as bytes, a 64-bit limb gives its low 32-bit word first only on
    // a little-endian machine; that is the order of the record's words.
    static_assert(std::endian::native == std::endian::little, "limbs are copied into words as bytes");
    std::memcpy(A.Data, value.data(), words * sizeof(std::uint32_t));
  }
  // The digits before the offending character stay in A.
  if (digits < length) RaiseConvertError();
}

}  // namespace

void StrToHugeWordA(const rtl::UnicodeString& S, HugeWord& A) {
  // No sign is accepted here: a leading '-' or '+' is not a digit.
  if (S.empty()) RaiseConvertError();
  ReadDecimal(S.data(), S.size(), A);
}

// ---- Signed integers ----

void HugeIntInit(HugeInt& A) {
  A.Sign = 0;
  HugeWordInit(A.Value);
}

void HugeIntInitZero(HugeInt& A) { HugeIntInit(A); }

void HugeIntInitInt32(HugeInt& A, std::int32_t B) {
  HugeIntInit(A);
  HugeIntAssignInt32(A, B);
}

void HugeIntFinalise(HugeInt& A) { HugeWordFinalise(A.Value); }

void HugeIntAssignZero(HugeInt& A) {
  A.Sign = 0;
  HugeWordAssignZero(A.Value);
}

void HugeIntAssignInt32(HugeInt& A, std::int32_t B) {
  if (B == 0) {
    A.Sign = 0;
    HugeWordAssignZero(A.Value);
  } else if (B < 0) {
    A.Sign = -1;
    // The negation is done in 64 bits so that -2147483648 gives magnitude 2147483648 exactly.
    HugeWordAssignWord32(A.Value, static_cast<std::uint32_t>(-static_cast<std::int64_t>(B)));
  } else {
    A.Sign = 1;
    HugeWordAssignInt32(A.Value, B);
  }
}

std::int32_t HugeIntToInt32(const HugeInt& A) {
  // The magnitude may be at most 2147483647 when positive and 2147483648 when negative.
  if (A.Sign == 1 && HugeWordCompareWord32(A.Value, 2147483647u) > 0) RaiseRangeError();
  if (A.Sign == -1 && HugeWordCompareWord32(A.Value, 2147483648u) > 0) RaiseRangeError();
  if (A.Sign == 0) return 0;
  const std::int64_t magnitude = HugeWordToWord32(A.Value);
  return static_cast<std::int32_t>(A.Sign == 1 ? magnitude : -magnitude);
}

void HugeIntDivideHugeInt(const HugeInt& A, const HugeInt& B, HugeInt& Q, HugeInt& R) {
  // B is checked first, so 0 / 0 raises as well.
  if (B.Sign == 0) RaiseDivByZeroError();
  if (A.Sign == 0) {
    HugeIntAssignZero(Q);
    HugeIntAssignZero(R);
    return;
  }
  // Q or R may be A or B: the signs are read before the division writes.
  const bool sameSigns = A.Sign == B.Sign;
  HugeWordDivide(A.Value, B.Value, Q.Value, R.Value);
  // Dividing -7 by 2 gives Q = -3 and R = 1, and 1 / -3 gives Q = 0 and R = 1.
  Q.Sign = HugeWordIsZero(Q.Value) ? 0 : (sameSigns ? 1 : -1);
  R.Sign = HugeWordIsZero(R.Value) ? 0 : 1;
}

void HugeIntMod(const HugeInt& A, const HugeInt& B, HugeInt& R) {
  // The quotient is discarded; R is never negative: -7 mod 2 is 1.
  ScopedRecord<HugeInt> quotient;
  HugeIntDivideHugeInt(A, B, quotient, R);
}

void StrToHugeInt(const rtl::UnicodeString& S, HugeInt& A) {
  if (S.empty()) RaiseConvertError();
  const std::size_t sign = S[0] == u'-' ? 1 : 0;
  A.Sign = sign == 1 ? -1 : 1;
  if (S.size() == sign) RaiseConvertError();
  ReadDecimal(S.data() + sign, S.size() - sign, A.Value);
  // Texts such as '-0' or '000' give zero, which must carry Sign 0.
  if (HugeWordIsZero(A.Value)) A.Sign = 0;
}

void Initialization() {}
void Finalization() {}

}  // namespace cHugeIntIOS
