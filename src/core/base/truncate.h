#pragma once

#include <limits>

namespace veltrim {

/// Towards zero, for any value: one beyond the range of int gives the nearest int, and NaN gives 0.
inline int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value >= Limits::max()) return Limits::max();
  if (value <= Limits::min()) return Limits::min();
  return value == value ? static_cast<int>(value) : 0;
}

}  // namespace veltrim
