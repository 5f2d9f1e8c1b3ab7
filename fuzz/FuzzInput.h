#pragma once
// What every fuzz target shares: fuzzer bytes read as text, and the check that
// turns a wrong result into a crash the fuzzer records.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "rtl/UnicodeString.h"

namespace fuzz {

// Bytes as UTF-16 text: each byte is one code unit (U+0000..U+00FE), and the
// byte FF takes the next two bytes, low first, as any code unit. Short inputs
// stay mostly ASCII, where the grammars live, while every code unit
// (surrogates, full-width digits) stays reachable.
inline rtl::UnicodeString TextOf(const std::uint8_t* data, std::size_t size) {
  rtl::UnicodeString text;
  text.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] != 0xFF) {
      text += static_cast<char16_t>(data[i]);
    } else if (i + 2 < size) {
      text += static_cast<char16_t>(data[i + 1] | data[i + 2] << 8);
      i += 2;
    }
  }
  return text;
}

// Ends the run with a report when a check fails; the fuzzer keeps the input.
inline void Check(bool condition, const char* what, const std::string& detail = {}) {
  if (condition) return;
  std::fprintf(stderr, "check failed: %s %s\n", what, detail.c_str());
  std::abort();
}

}  // namespace fuzz
