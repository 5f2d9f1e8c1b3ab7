#pragma once
// Unit cHugeIntIOS: unsigned (HugeWord) and signed (HugeInt) integers of any
// size, held in plain records that their caller owns.
#include <cstdint>

#include "rtl/UnicodeString.h"

namespace cHugeIntIOS {

// An unsigned integer: the sum of Data[i] * 2^(32 i) for i in 0..Used-1.
// Invariants of a live record:
// - 0 <= Used <= Alloc <= 536,870,911 (the block's size in bytes is a
//   signed 32-bit number);
// - Data is set exactly when Alloc > 0, and then holds Alloc words; the words
//   from Used to Alloc-1 are not part of the value and hold anything;
// - zero is Used 0, with or without a block; a value is normalised when Used
//   is 0 or Data[Used-1] is not 0.
// A record owns its block; only HugeWordFinalise releases it.
struct HugeWord {
  std::int32_t Used;
  std::int32_t Alloc;
  std::uint32_t* Data;
};

// A signed integer: Sign * Value, with Value normalised. After every operation
// that completes, Sign is 0 exactly when Value is zero, else -1 or 1; a failed
// StrToHugeInt may leave a nonzero Sign beside a zero Value.
struct HugeInt {
  std::int8_t Sign;
  HugeWord Value;
};

// Errors of the unit.
[[noreturn]] void RaiseDivByZeroError();
[[noreturn]] void RaiseRangeError();
[[noreturn]] void RaiseConvertError();

// Storage. A failed precondition raises EAssertionFailed "Assertion failure";
// a block of 2^29 words or more raises EIntOverflow "Integer overflow"; an
// exhausted heap raises EOutOfMemory. Each leaves the record unchanged.
void HugeWordInit(HugeWord& A);
void HugeWordAlloc(HugeWord& A, std::int32_t Count);
void HugeWordAllocZero(HugeWord& A, std::int32_t Count);
void HugeWordFree(HugeWord& A);
void HugeWordRealloc(HugeWord& A, std::int32_t Count);
void HugeWordFinalise(HugeWord& A);
// Makes the value Count words long. A shrink keeps the block; a growth beyond
// the block reallocates to max(2 * Alloc, Count) words; the words brought
// into use are zero.
void HugeWordSetSize(HugeWord& A, std::int32_t Count);
void HugeWordNormalise(HugeWord& A);

// Values, comparison and bits.
void HugeWordInitHugeWord(HugeWord& A, const HugeWord& B);
void HugeWordAssignZero(HugeWord& A);
void HugeWordAssignOne(HugeWord& A);
void HugeWordAssignWord32(HugeWord& A, std::uint32_t B);
void HugeWordAssignInt32(HugeWord& A, std::int32_t B);
void HugeWordAssign(HugeWord& A, const HugeWord& B);
bool HugeWordIsZero(const HugeWord& A);
bool HugeWordIsOne(const HugeWord& A);
std::uint32_t HugeWordToWord32(const HugeWord& A);
std::int32_t HugeWordCompareWord32(const HugeWord& A, std::uint32_t B);
std::int32_t HugeWordCompare(const HugeWord& A, const HugeWord& B);
bool HugeWordIsBitSet(const HugeWord& A, std::int32_t B);
void HugeWordSetBit(HugeWord& A, std::int32_t B);
std::int32_t HugeWordSetBitScanReverse(const HugeWord& A);

// Arithmetic in place on A.
void HugeWordShl1(HugeWord& A);
void HugeWordAddWord32(HugeWord& A, std::uint32_t B);
// A := |A - B|; gives the sign of A - B before the call.
std::int32_t HugeWordSubtract(HugeWord& A, const HugeWord& B);
void HugeWordMultiplyWord8(HugeWord& A, std::uint8_t B);

// Division and decimal parsing. Q and R may be the records of A or B, but not
// one record together.
void HugeWordDivide_RR(const HugeWord& A, const HugeWord& B, HugeWord& Q, HugeWord& R);
void HugeWordDivide(const HugeWord& A, const HugeWord& B, HugeWord& Q, HugeWord& R);
void StrToHugeWordA(const rtl::UnicodeString& S, HugeWord& A);

// Signed integers.
void HugeIntInit(HugeInt& A);
void HugeIntInitZero(HugeInt& A);
void HugeIntInitInt32(HugeInt& A, std::int32_t B);
void HugeIntFinalise(HugeInt& A);
void HugeIntAssignZero(HugeInt& A);
void HugeIntAssignInt32(HugeInt& A, std::int32_t B);
std::int32_t HugeIntToInt32(const HugeInt& A);
// Q := A / B truncated toward zero; R := |A| mod |B|, never negative.
void HugeIntDivideHugeInt(const HugeInt& A, const HugeInt& B, HugeInt& Q, HugeInt& R);
void HugeIntMod(const HugeInt& A, const HugeInt& B, HugeInt& R);
void StrToHugeInt(const rtl::UnicodeString& S, HugeInt& A);

void Initialization();
void Finalization();

}  // namespace cHugeIntIOS
