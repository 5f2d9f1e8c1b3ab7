/*
 * Divides arrays of 32-bit words, least significant first, by a single word one step at a time
 * from the top, or by a longer divisor with Knuth's algorithm D. The shifts serve that division:
 * the caller shifts u and v left until v's top bit is set, calls DivideLong, then shifts the
 * remainder u[0..m) right by the same amount.
 */
#include "numeric/limbs/WordDivision.h"

#include <cassert>
#include <cstddef>

#include "numeric/limbs/Disjoint_p.h"

namespace limbs {

namespace {

constexpr std::uint64_t kLargestWord = 0xFFFFFFFFu;  // 2^32 - 1

// Gives Disjoint its sizes in the asserts, which vanish under NDEBUG.
[[maybe_unused]] std::size_t Words(std::int32_t n) { return static_cast<std::size_t>(n); }

}  // namespace

std::uint32_t DivideByWord(std::uint32_t* q, const std::uint32_t* u, std::int32_t n, std::uint32_t d) {
  assert(d != 0);
  assert(n >= 0);
  assert(q == u || Disjoint<std::uint32_t>(q, Words(n), u, Words(n)));
  std::uint64_t r = 0;
  for (std::int32_t i = n - 1; i >= 0; --i) {
    // r < d < 2^32, so t fits in 64 bits and t / d fits in a word. With u = {5, 1} (2^32 + 5) and
    // d = 2, i = 1 gives q[1] = 0 and r = 1, then i = 0 gives q[0] = 2^31 + 2 and r = 1.
    const std::uint64_t t = (r << 32) | u[i];
    q[i] = static_cast<std::uint32_t>(t / d);
    r = t % d;
  }
  return static_cast<std::uint32_t>(r);
}

void DivideLong(std::uint32_t* q, std::uint32_t* u, std::int32_t n, const std::uint32_t* v, std::int32_t m) {
  assert(2 <= m && m <= n);
  assert(v[m - 1] >> 31 == 1);
  assert(Disjoint<std::uint32_t>(q, Words(n - m + 1), u, Words(n + 1)));
  assert(Disjoint<std::uint32_t>(q, Words(n - m + 1), v, Words(m)));
  assert(Disjoint<std::uint32_t>(u, Words(n + 1), v, Words(m)));
  const std::uint64_t top = v[m - 1];
  const std::uint64_t next = v[m - 2];
  for (std::int32_t j = n - m; j >= 0; --j) {
    // Estimate the quotient word from the top two words of the remainder; it
    // is then at most one too large once corrected by the second word.
    const std::uint64_t numerator = (static_cast<std::uint64_t>(u[j + m]) << 32) | u[j + m - 1];
    std::uint64_t qhat = numerator / top;
    std::uint64_t rhat = numerator % top;
    // Once rhat reaches 2^32, the second test cannot hold and rhat << 32 would lose bits, hence
    // the break.
    while (qhat > kLargestWord || qhat * next > ((rhat << 32) | u[j + m - 2])) {
      --qhat;
      rhat += top;
      if (rhat > kLargestWord) break;
    }
    // u[j..j+m] -= qhat * v.
    std::int64_t borrow = 0;
    std::uint64_t carry = 0;
    for (std::int32_t i = 0; i < m; ++i) {
      const std::uint64_t p = qhat * v[i] + carry;
      carry = p >> 32;
      // t lies in (-2^33, 2^32), and the cast to a word keeps it modulo 2^32; borrow is 0 or 1.
      const std::int64_t t = static_cast<std::int64_t>(u[i + j]) - borrow - static_cast<std::int64_t>(p & kLargestWord);
      u[i + j] = static_cast<std::uint32_t>(t);
      borrow = t < 0 ? 1 : 0;
    }
    const std::int64_t t = static_cast<std::int64_t>(u[j + m]) - borrow - static_cast<std::int64_t>(carry);
    u[j + m] = static_cast<std::uint32_t>(t);
    // The top word turns negative only when qhat was one too large. Adding v back carries out of
    // the top and cancels that wrap, so the final carry is dropped.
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

std::uint32_t ShiftLeft(std::uint32_t* r, const std::uint32_t* u, std::int32_t n, int shift) {
  assert(1 <= shift && shift <= 31);
  assert(n >= 1);
  assert(r == u || Disjoint<std::uint32_t>(r, Words(n), u, Words(n)));
  // From the top down, so that r may be u.
  const std::uint32_t out = u[n - 1] >> (32 - shift);
  for (std::int32_t i = n - 1; i > 0; --i) r[i] = (u[i] << shift) | (u[i - 1] >> (32 - shift));
  r[0] = u[0] << shift;
  return out;
}

std::uint32_t ShiftRight(std::uint32_t* r, const std::uint32_t* u, std::int32_t n, int shift) {
  assert(1 <= shift && shift <= 31);
  assert(n >= 1);
  assert(r == u || Disjoint<std::uint32_t>(r, Words(n), u, Words(n)));
  // From the bottom up, so that r may be u.
  const std::uint32_t out = u[0] << (32 - shift);
  for (std::int32_t i = 0; i < n - 1; ++i) r[i] = (u[i] >> shift) | (u[i + 1] << (32 - shift));
  r[n - 1] = u[n - 1] >> shift;
  return out;
}

}  // namespace limbs
