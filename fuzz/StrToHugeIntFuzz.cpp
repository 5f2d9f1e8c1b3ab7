// StrToHugeInt on any text, against GMP: accepted exactly when the text is an
// optional '-' and one or more digits '0'..'9', with GMP's value; otherwise
// EConvertError "Convert error" with the record as the failure leaves it
// (untouched for an empty text, else the sign set and the value of the digits
// before the first other character). Each text is parsed on each path of the
// transforms that long texts reach, so the two agree bit for bit, and the
// scalar path must run none of the vector path's kernels.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>

#include "fuzz/GmpOracle.h"
#include "rtl/Exceptions.h"
#include "tests/support/NttPaths.h"

namespace {

using namespace cHugeIntIOS;

constexpr std::int32_t kEarlier = 12345;  // the record's value before the parse

// The value of decimal digits, read by GMP.
void ValueOfDigits(mpz_t out, std::u16string_view digits) {
  if (digits.empty()) {
    mpz_set_ui(out, 0);
    return;
  }
  const std::string ascii(digits.begin(), digits.end());
  fuzz::Check(mpz_set_str(out, ascii.c_str(), 10) == 0, "GMP rejected digits");
}

std::span<const limbs::NttPath> paths;  // the transforms' paths, set once at start

void CheckParse(const rtl::UnicodeString& text) {
  fuzz::Int parsed;
  HugeIntAssignInt32(parsed, kEarlier);

  const bool negative = text.starts_with(u'-');
  const std::u16string_view digitPart = std::u16string_view(text).substr(negative ? 1 : 0);
  const std::size_t firstOther = std::min(digitPart.find_first_not_of(u"0123456789"), digitPart.size());
  const bool valid = !digitPart.empty() && firstOther == digitPart.size();

  fuzz::Mpz expected;
  ValueOfDigits(expected.z, digitPart.substr(0, firstOther));
  if (negative) mpz_neg(expected.z, expected.z);
  try {
    StrToHugeInt(text, parsed);
    fuzz::Check(valid, "accepted an invalid text", rtl::ToUtf8(text));
    fuzz::CheckInt(parsed, expected.z, "parsed value");
  } catch (const rtl::EConvertError& e) {
    fuzz::Check(!valid, "rejected a valid text", rtl::ToUtf8(text));
    fuzz::Check(e.Message() == u"Convert error", "wrong message", rtl::ToUtf8(e.Message()));
    fuzz::CheckWord(parsed.Value, "record after a failed parse");
    fuzz::Mpz magnitude;
    fuzz::ToMpz(magnitude.z, parsed.Value);
    if (text.empty()) {
      fuzz::Check(parsed.Sign == 1 && mpz_cmp_si(magnitude.z, kEarlier) == 0, "an empty text changed the record");
    } else if (digitPart.empty()) {
      fuzz::Check(parsed.Sign == -1 && mpz_cmp_si(magnitude.z, kEarlier) == 0, "a lone '-' did not set only the sign");
    } else {
      fuzz::Check(parsed.Sign == (negative ? -1 : 1), "wrong sign after a failed parse");
      fuzz::Check(mpz_cmpabs(magnitude.z, expected.z) == 0, "wrong digits kept before the first other character",
                  fuzz::Decimal(magnitude.z) + " instead of " + fuzz::Decimal(expected.z));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  paths = limbs::AvailableNttPaths();
  std::fprintf(stderr, "NTT paths to parse on:");
  for (const limbs::NttPath path : paths) std::fprintf(stderr, " %s", ntt_paths::Name(path));
  std::fprintf(stderr, "\n");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const rtl::UnicodeString text = fuzz::TextOf(data, size);
  for (const limbs::NttPath path : paths) {
    const ntt_paths::ScopedPath scope(path);
    CheckParse(text);
    fuzz::Check(!ntt_paths::LeftPath(limbs::TakeNttRecord(), path), "the scalar path ran the vector path's kernels");
  }
  return 0;
}
