#include "numeric/limbs/WordDivision.h"

namespace limbs {

std::uint32_t DivideByWord(std::uint32_t* q, const std::uint32_t* u, std::int32_t n, std::uint32_t d) {
  std::uint64_t r = 0;
  for (std::int32_t i = n - 1; i >= 0; --i) {
    const std::uint64_t t = (r << 32) | u[i];
    q[i] = static_cast<std::uint32_t>(t / d);
    r = t % d;
  }
  return static_cast<std::uint32_t>(r);
}

void DivideLong(std::uint32_t* q, std::uint32_t* u, std::int32_t n, const std::uint32_t* v, std::int32_t m) {
  const std::uint64_t top = v[m - 1];
  const std::uint64_t next = v[m - 2];
  for (std::int32_t j = n - m; j >= 0; --j) {
    // Estimate the quotient word from the top two words of the remainder; it
    // is then at most one too large once corrected by the second word.
    const std::uint64_t numerator = (static_cast<std::uint64_t>(u[j + m]) << 32) | u[j + m - 1];
    std::uint64_t qhat = numerator / top;
    std::uint64_t rhat = numerator % top;
    while (qhat > 0xFFFFFFFFu || qhat * next > ((rhat << 32) | u[j + m - 2])) {
      --qhat;
      rhat += top;
      if (rhat > 0xFFFFFFFFu) break;
    }
    // u[j..j+m] -= qhat * v.
    std::int64_t borrow = 0;
    std::uint64_t carry = 0;
    for (std::int32_t i = 0; i < m; ++i) {
      const std::uint64_t p = qhat * v[i] + carry;
      carry = p >> 32;
      const std::int64_t t = static_cast<std::int64_t>(u[i + j]) - borrow - static_cast<std::int64_t>(p & 0xFFFFFFFFu);
      u[i + j] = static_cast<std::uint32_t>(t);
      borrow = t < 0 ? 1 : 0;
    }
    const std::int64_t t = static_cast<std::int64_t>(u[j + m]) - borrow - static_cast<std::int64_t>(carry);
    u[j + m] = static_cast<std::uint32_t>(t);
    if (t < 0) {
      // The estimate was one too large: add v back.
      --qhat;
      std::uint64_t c = 0;
      for (std::int32_t i = 0; i < m; ++i) {
        const std::uint64_t s = static_cast<std::uint64_t>(u[i + j]) + v[i] + c;
        u[i + j] = static_cast<std::uint32_t>(s);
        c = s >> 32;
      }
      u[j + m] += static_cast<std::uint32_t>(c);
    }
    q[j] = static_cast<std::uint32_t>(qhat);
  }
}

}  // namespace limbs
