#include "numeric/limbs/DecimalLimbs.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "numeric/limbs/LimbMultiply.h"
#include "numeric/limbs/LimbNtt.h"

namespace limbs {
namespace {

constexpr std::size_t kChunkDigits = 19;
constexpr Limb kChunkBase = 10000000000000000000ULL;  // 10^19
// Runs of at most this many chunks are read one chunk at a time.
constexpr std::size_t kDirectChunks = 32;
// From powers of this many limbs on, multiplying by a transform prepared once
// beats Karatsuba (which the one-off transform beats only from kNttThreshold).
constexpr std::size_t kFactorThreshold = 500;

void Trim(LimbVector& v) {
  while (!v.empty() && v.back() == 0) v.pop_back();
}

Limb ChunkValue(const char16_t* digits, std::size_t count) {
  Limb value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value * 10 + static_cast<Limb>(digits[i] - u'0');
  return value;
}

// value := value * 10^19 + chunk, for each chunk from the top down.
LimbVector ReadDirect(const Limb* chunks, std::size_t count) {
  LimbVector value;
  value.reserve(count);
  for (std::size_t i = count; i-- > 0;) {
    Limb carry = chunks[i];
    for (Limb& limb : value) {
      const DoubleLimb t = static_cast<DoubleLimb>(limb) * kChunkBase + carry;
      limb = static_cast<Limb>(t);
      carry = static_cast<Limb>(t >> 64);
    }
    if (carry != 0 || !value.empty()) value.push_back(carry);
  }
  Trim(value);
  return value;
}

// powers[k] = 10^(19 * 2^k), and for the long ones their transforms, since
// every run at level k multiplies by the same power.
class ChunkPowers {
 public:
  // Each long power is transformed once, and its square, the next power,
  // comes from that transform. As 10^19 < 2^64, powers[k] has at most 2^k
  // limbs, and its products with high parts fit 2^(k+1) points.
  explicit ChunkPowers(std::size_t highest) {
    powers_.push_back(LimbVector{kChunkBase});
    for (;;) {
      const LimbVector& last = powers_.back();
      const bool transformed = last.size() >= kFactorThreshold;
      if (transformed) {
        if (!roots_) roots_.emplace(std::size_t{2} << highest);
        factors_.emplace_back(*roots_, last.data(), last.size(), 2 * last.size());
      }
      if (powers_.size() > highest) break;
      LimbVector square(2 * last.size());
      if (transformed) {
        factors_.back().SquareInto(square.data());
      } else {
        MultiplyLimbs(square.data(), last.data(), last.size(), last.data(), last.size());
      }
      Trim(square);
      powers_.push_back(std::move(square));
    }
  }

  // r[0..an + |powers[k]|) := a[0..an) * powers[k], for an <= |powers[k]|.
  void Multiply(Limb* r, const Limb* a, std::size_t an, std::size_t k) const {
    const LimbVector& power = powers_[k];
    const std::size_t firstFactor = powers_.size() - factors_.size();
    if (k >= firstFactor && an >= kFactorThreshold) {
      factors_[k - firstFactor].MultiplyInto(r, a, an);
    } else {
      MultiplyLimbs(r, a, an, power.data(), power.size());
    }
  }
  std::size_t Limbs(std::size_t k) const { return powers_[k].size(); }

 private:
  std::vector<LimbVector, HeapAllocator<LimbVector>> powers_;
  std::optional<NttRoots> roots_;  // for the longest factor, and so for all
  std::vector<NttFactor, HeapAllocator<NttFactor>> factors_;
};

LimbVector Read(const Limb* chunks, std::size_t count, const ChunkPowers& powers) {
  if (count <= kDirectChunks) return ReadDirect(chunks, count);
  const std::size_t k = std::bit_width(count - 1) - 1;  // 2^k < count <= 2^(k+1)
  const std::size_t lowCount = std::size_t{1} << k;
  LimbVector low = Read(chunks, lowCount, powers);
  const LimbVector high = Read(chunks + lowCount, count - lowCount, powers);
  if (high.empty()) return low;

  LimbVector value(high.size() + powers.Limbs(k));
  powers.Multiply(value.data(), high.data(), high.size(), k);
  // low < 10^(19 * 2^k) has at most as many limbs as the power, and
  // value + low fits.
  Limb carry = 0;
  for (std::size_t i = 0; i < low.size(); ++i) {
    const DoubleLimb t = static_cast<DoubleLimb>(value[i]) + low[i] + carry;
    value[i] = static_cast<Limb>(t);
    carry = static_cast<Limb>(t >> 64);
  }
  for (std::size_t i = low.size(); carry != 0; ++i) carry = ++value[i] == 0;
  Trim(value);
  return value;
}

}  // namespace

LimbVector DecimalToLimbs(const char16_t* digits, std::size_t count) {
  // chunks[0] holds the last 19 digits, the top chunk what is left over.
  LimbVector chunks((count + kChunkDigits - 1) / kChunkDigits);
  std::size_t end = count;
  for (Limb& chunk : chunks) {
    const std::size_t begin = end > kChunkDigits ? end - kChunkDigits : 0;
    chunk = ChunkValue(digits + begin, end - begin);
    end = begin;
  }
  if (chunks.size() <= kDirectChunks) return ReadDirect(chunks.data(), chunks.size());
  const ChunkPowers powers(std::bit_width(chunks.size() - 1) - 1);
  return Read(chunks.data(), chunks.size(), powers);
}

}  // namespace limbs
