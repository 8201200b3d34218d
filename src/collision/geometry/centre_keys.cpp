#include "collision/geometry/centre_keys.h"

#include <algorithm>
#include <cstring>

namespace veltrim {
namespace {

/// Gives NaN a place too.
std::uint32_t OrderedKey(float value) {
  constexpr std::uint32_t kSign = 0x80000000u;
  const float without_negative_zero = value + 0.f;
  std::uint32_t bits;
  std::memcpy(&bits, &without_negative_zero, sizeof bits);
  return bits & kSign ? ~bits : bits | kSign;
}

/// Unlike std::partition it does not branch on the comparison, which no processor could predict.
CentreKeys* Partition(CentreKeys* begin, CentreKeys* end, int key, std::uint64_t limit) {
  CentreKeys* boundary = begin;
  for (CentreKeys* at = begin; at != end; ++at) {
    const bool below = at->keys[key] < limit;
    std::swap(*at, *boundary);
    boundary += below;
  }
  return boundary;
}

std::uint32_t MedianOfThree(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

}  // namespace

CentreKeys CentreKeys::Of(const Vector& centre, std::uint32_t number) {
  return {{OrderedKey(centre.x), OrderedKey(centre.y), OrderedKey(centre.z), number}};
}

CentreOrder CentreOrder::ThenSortedAlong(int axis) const {
  CentreOrder order = *this;
  const auto at = std::find(order.priority_.begin(), order.priority_.end(), axis);
  std::rotate(order.priority_.begin(), at, at + 1);
  return order;
}

// Hoare's selection, on one key at a time: among the triangles that tie with the middle one the next decides.
void CentreOrder::Split(CentreKeys* begin, CentreKeys* middle, CentreKeys* end) const {
  // Pivots can be made to be poor; the library's selection is slower, but has a bound.
  constexpr int kMaxRounds = 48;
  auto key = priority_.begin();
  for (int round = 0; begin < middle && middle < end; ++round) {
    if (round == kMaxRounds) return std::nth_element(begin, middle, end, *this);
    const std::ptrdiff_t quarter = (end - begin) / 4;
    const std::uint64_t pivot =
        MedianOfThree(begin[quarter].keys[*key], middle->keys[*key], end[-1 - quarter].keys[*key]);
    CentreKeys* const ties = Partition(begin, end, *key, pivot);
    if (ties > middle) {
      end = ties;
    } else if (ties > begin) {
      begin = ties;
    } else if (CentreKeys* const above = Partition(begin, end, *key, pivot + 1); above <= middle) {
      begin = above;
    } else {
      end = above;
      ++key;
    }
  }
}

}  // namespace veltrim
