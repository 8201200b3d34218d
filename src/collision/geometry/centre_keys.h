#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "collision/geometry/vector.h"

namespace veltrim {

/// What a triangle is sorted by while a tree is built.
struct CentreKeys {
  static constexpr int kNumber = 3;

  /// The centre's x, y and z as integers that sort as the floats do, then the triangle's number.
  std::uint32_t keys[4];

  static CentreKeys Of(const Vector& centre, std::uint32_t number);
  std::uint32_t number() const { return keys[kNumber]; }
};

/// The order that stable sorts along one axis after another leave triangles in: by the latest axis, then by
/// the ones before it, then by number. Knowing it, nothing needs to be sorted until the end.
class CentreOrder {
 public:
  CentreOrder ThenSortedAlong(int axis) const;

  bool operator()(const CentreKeys& a, const CentreKeys& b) const {
    const auto two_keys = [&](const CentreKeys& c, int at) {
      return std::uint64_t{c.keys[priority_[at]]} << 32 | c.keys[priority_[at + 1]];
    };
    return std::pair(two_keys(a, 0), two_keys(a, 2)) < std::pair(two_keys(b, 0), two_keys(b, 2));
  }

  /// Moves the triangles that come first in front of `middle`, in no particular order.
  void Split(CentreKeys* begin, CentreKeys* middle, CentreKeys* end) const;

 private:
  std::array<int, 4> priority_{CentreKeys::kNumber, 0, 1, 2};
};

}  // namespace veltrim
