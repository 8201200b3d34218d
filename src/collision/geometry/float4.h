#pragma once

#include <cmath>

namespace veltrim {

inline constexpr int kLanes = 4;

/// Four lanes that arithmetic and comparisons work on at once. A scalar operand stands for all four.
using Float4 = float __attribute__((vector_size(16)));
using Mask4 = decltype(Float4{} < Float4{});

inline Float4 Splat(float value) { return Float4{value, value, value, value}; }

#ifdef __SSE__
inline Float4 Min(Float4 a, Float4 b) { return __builtin_ia32_minps(a, b); }
inline Float4 Max(Float4 a, Float4 b) { return __builtin_ia32_maxps(a, b); }
inline Float4 Sqrt(Float4 a) { return __builtin_ia32_sqrtps(a); }
/// One bit for each lane.
inline unsigned Bits(Mask4 mask) { return __builtin_ia32_movmskps(reinterpret_cast<Float4>(mask)); }
#else
inline Float4 Min(Float4 a, Float4 b) { return a < b ? a : b; }
inline Float4 Max(Float4 a, Float4 b) { return a > b ? a : b; }
inline Float4 Sqrt(Float4 a) {
  return Float4{std::sqrt(a[0]), std::sqrt(a[1]), std::sqrt(a[2]), std::sqrt(a[3])};
}
inline unsigned Bits(Mask4 mask) { return (mask[0] & 1) | (mask[1] & 2) | (mask[2] & 4) | (mask[3] & 8); }
#endif

/// The lanes whose bits are set, for a range-based loop.
struct Lanes {
  unsigned bits;

  Lanes begin() const { return *this; }
  Lanes end() const { return {0}; }
  bool operator!=(Lanes other) const { return bits != other.bits; }
  void operator++() { bits &= bits - 1; }
  int operator*() const { return __builtin_ctz(bits); }
};

}  // namespace veltrim
