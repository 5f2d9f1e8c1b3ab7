#include "numeric/limbs/DecimalLimbs.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <optional>

#include "numeric/limbs/LimbArithmetic_p.h"
#include "numeric/limbs/LimbMultiply.h"
#include "numeric/limbs/LimbNtt.h"
#include "numeric/limbs/LimbThresholds_p.h"

namespace limbs {
namespace {

constexpr std::size_t kChunkDigits = 19;
constexpr Limb kChunkBase = 10000000000000000000ULL;  // 10^19
// Runs of at most this many chunks are read one chunk at a time.
constexpr std::size_t kDirectChunks = 32;

// Below '0', c - '0' wraps around to a large value: one comparison tests both ends.
bool IsDigit(char16_t c) { return static_cast<char16_t>(c - u'0') <= 9; }

Limb ChunkValue(const char16_t* digits, std::size_t count) {
  Limb value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value * 10 + static_cast<Limb>(digits[i] - u'0');
  return value;
}

// The value of a whole chunk of 19 digits, as four runs of 4, 5, 5 and 5
// digits read side by side: one run of 19 steps would have each wait for
// the one before.
Limb WholeChunkValue(const char16_t* digits) {
  constexpr Limb kRun = 100000;  // 10^5
  const Limb a = ChunkValue(digits, 4);
  const Limb b = ChunkValue(digits + 4, 5);
  const Limb c = ChunkValue(digits + 9, 5);
  const Limb d = ChunkValue(digits + 14, 5);
  return ((a * kRun + b) * kRun + c) * kRun + d;
}

// out[0..) := the value of chunks[0..count), as value := value * 10^19 +
// chunk for each chunk from the top down; gives its length, with no zero limb
// at the top. As 10^19 < 2^64, count limbs hold it.
std::size_t ReadDirect(Limb* out, const Limb* chunks, std::size_t count) {
  std::size_t length = 0;
  for (std::size_t i = count; i-- > 0;) {
    const Limb carry = MultiplyByLimb(out, out, length, kChunkBase, chunks[i]);
    if (carry != 0) out[length++] = carry;
  }
  return length;
}

// Runs of more than kDirectChunks chunks are read as high * 10^(19 * 2^k) +
// low, the low part holding 2^k chunks, 2^k < count <= 2^(k+1).
std::size_t LowChunks(std::size_t count) { return std::size_t{1} << (std::bit_width(count - 1) - 1); }

// powers[k] = 10^(19 * 2^k), and for the long ones their transforms, since
// every run at level k multiplies by the same power. The roots, the
// transforms and the working space of the whole read share one block, asked
// of the heap once: short-lived large blocks would have the heap hand pages
// back to the system and fault them in again.
class ChunkPowers {
 public:
  // Each long power is transformed once, and its square, the next power,
  // comes from that transform. As 10^19 < 2^64, powers[k] has at most 2^k
  // limbs, and its products with high parts and its square fit a factor for
  // products of 2^(k+1) limbs. work has room for the longest product's
  // working space.
  ChunkPowers(std::size_t highest, std::size_t workLimbs) {
    const std::size_t points = NttPoints(std::size_t{2} << highest);
    const std::size_t rootLimbs = NttRoots::StorageLimbs(points);
    std::size_t factorLimbs = 0;
    for (std::size_t k = 0; k <= highest; ++k) factorLimbs += NttFactor::StorageLimbs(std::size_t{2} << k);
    store_.resize(rootLimbs + factorLimbs + workLimbs);
    Limb* next = store_.data() + rootLimbs;
    work_ = next + factorLimbs;
    powers_.push_back(LimbVector{kChunkBase});
    for (;;) {
      const LimbVector& last = powers_.back();
      const bool transformed = last.size() >= kFactorThreshold;
      if (transformed) {
        if (!roots_) roots_.emplace(points, store_.data());
        factors_.emplace_back(*roots_, last.data(), last.size(), 2 * last.size(), next);
        next += NttFactor::StorageLimbs(2 * last.size());
        assert(next <= work_);
      }
      if (powers_.size() > highest) break;
      LimbVector square(2 * last.size());
      if (transformed) {
        factors_.back().SquareInto(square.data(), work_);
      } else {
        MultiplyLimbs(square.data(), last.data(), last.size(), last.data(), last.size());
      }
      square.resize(TrimmedLength(square.data(), square.size()));
      powers_.push_back(std::move(square));
    }
  }

  // The working space of the whole read, workLimbs limbs.
  Limb* Work() { return work_; }

  // r[0..an + |powers[k]|) := a[0..an) * powers[k], for an <= |powers[k]|,
  // with work[0..NttFactor::WorkLimbs(2^(k+1))) for the transform's residues.
  void Multiply(Limb* r, const Limb* a, std::size_t an, std::size_t k, Limb* work) const {
    const LimbVector& power = powers_[k];
    assert(an <= power.size());
    const std::size_t firstFactor = powers_.size() - factors_.size();
    if (k >= firstFactor && an >= kFactorThreshold) {
      factors_[k - firstFactor].MultiplyInto(r, a, an, work);
    } else {
      MultiplyLimbs(r, a, an, power.data(), power.size());
    }
  }
  std::size_t Limbs(std::size_t k) const { return powers_[k].size(); }

 private:
  LimbVector store_;
  Limb* work_;
  std::vector<LimbVector, HeapAllocator<LimbVector>> powers_;
  std::optional<NttRoots> roots_;  // for the longest factor, and so for all
  std::vector<NttFactor, HeapAllocator<NttFactor>> factors_;
};

// The working space of Read on count chunks: the two parts of a run side by
// side, and beyond them the working space of the one being read, or the
// residues of their product.
std::size_t ReadWork(std::size_t count) {
  if (count <= kDirectChunks) return 0;
  const std::size_t lowCount = LowChunks(count);
  return count + std::max({ReadWork(lowCount), ReadWork(count - lowCount), NttFactor::WorkLimbs(2 * lowCount)});
}

// out[0..) := the value of chunks[0..count), in count limbs at most; gives
// its length, with no zero limb at the top. work[0..ReadWork(count)) holds
// the parts on the way, so the levels ask the heap for nothing.
std::size_t Read(Limb* out, const Limb* chunks, std::size_t count, const ChunkPowers& powers, Limb* work) {
  if (count <= kDirectChunks) return ReadDirect(out, chunks, count);
  const std::size_t lowCount = LowChunks(count);
  const std::size_t k = std::countr_zero(lowCount);
  Limb* low = work;
  Limb* high = work + lowCount;
  const std::size_t lowLength = Read(low, chunks, lowCount, powers, work + count);
  const std::size_t highLength = Read(high, chunks + lowCount, count - lowCount, powers, work + count);
  if (highLength == 0) {
    std::copy(low, low + lowLength, out);
    return lowLength;
  }

  powers.Multiply(out, high, highLength, k, work + count);
  // low < 10^(19 * 2^k) has at most as many limbs as the power, and
  // out + low fits.
  const std::size_t length = highLength + powers.Limbs(k);
  [[maybe_unused]] const Limb carry =
      PropagateCarry(out + lowLength, length - lowLength, AddInPlace(out, low, lowLength));
  assert(carry == 0);
  return TrimmedLength(out, length);
}

}  // namespace

// Blocks of 16 characters are tested whole, which the compiler does in a
// few vector steps, and the block that holds the first other character, if
// any, one by one.
std::size_t LeadingDigits(const char16_t* text, std::size_t length) {
  constexpr std::size_t kBlock = 16;
  std::size_t digits = 0;
  for (; digits + kBlock <= length; digits += kBlock) {
    bool other = false;
    for (std::size_t i = 0; i < kBlock; ++i) other |= !IsDigit(text[digits + i]);
    if (other) break;
  }
  while (digits < length && IsDigit(text[digits])) ++digits;
  return digits;
}

LimbVector DecimalToLimbs(const char16_t* digits, std::size_t count) {
  assert(std::all_of(digits, digits + count, IsDigit));
  // chunks[0] holds the last 19 digits, the top chunk what is left over.
  LimbVector chunks((count + kChunkDigits - 1) / kChunkDigits);
  std::size_t end = count;
  for (Limb& chunk : chunks) {
    if (end >= kChunkDigits) {
      end -= kChunkDigits;
      chunk = WholeChunkValue(digits + end);
    } else {
      chunk = ChunkValue(digits, end);
      end = 0;
    }
  }
  LimbVector value(chunks.size());
  if (chunks.size() <= kDirectChunks) {
    value.resize(ReadDirect(value.data(), chunks.data(), chunks.size()));
    return value;
  }
  ChunkPowers powers(std::bit_width(chunks.size() - 1) - 1, ReadWork(chunks.size()));
  value.resize(Read(value.data(), chunks.data(), chunks.size(), powers, powers.Work()));
  return value;
}

}  // namespace limbs
