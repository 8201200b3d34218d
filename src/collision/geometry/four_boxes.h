#pragma once

#include "collision/geometry/box.h"
#include "collision/geometry/transform.h"

namespace veltrim {

/// Four lanes that arithmetic and comparisons work on at once. A scalar operand stands for all four.
using Float4 = float __attribute__((vector_size(16)));
using Mask4 = decltype(Float4{} < Float4{});

inline Float4 Splat(float value) { return Float4{value, value, value, value}; }

#ifdef __SSE__
inline Float4 Min(Float4 a, Float4 b) { return __builtin_ia32_minps(a, b); }
inline Float4 Max(Float4 a, Float4 b) { return __builtin_ia32_maxps(a, b); }
/// One bit for each lane.
inline unsigned Bits(Mask4 mask) { return __builtin_ia32_movmskps(reinterpret_cast<Float4>(mask)); }
#else
inline Float4 Min(Float4 a, Float4 b) { return a < b ? a : b; }
inline Float4 Max(Float4 a, Float4 b) { return a > b ? a : b; }
inline unsigned Bits(Mask4 mask) { return (mask[0] & 1) | (mask[1] & 2) | (mask[2] & 4) | (mask[3] & 8); }
#endif

/// Four boxes side by side, so that one test answers for all of them.
struct FourBoxes {
  enum Side { kMin, kMax };

  Float4 sides[2][3] = {};  ///< By side, then axis.

  void Set(int lane, const Box& box) {
    for (int axis = 0; axis < 3; ++axis) {
      sides[kMin][axis][lane] = box.min_pt[axis];
      sides[kMax][axis][lane] = box.max_pt[axis];
    }
  }

  /// Touching counts.
  Mask4 Overlap(const Box& box) const {
    const auto on = [&](int axis) {
      return (sides[kMin][axis] <= box.max_pt[axis]) & (sides[kMax][axis] >= box.min_pt[axis]);
    };
    return on(0) & on(1) & on(2);
  }

  /// The hulls of the transformed boxes.
  FourBoxes Placed(const Transform& placement) const {
    const MMatrix rows = placement.basis.Transposed();
    FourBoxes hulls;
    const auto place = [&](int axis, const Vector& row) {
      Float4 low{}, high{};
      for (int from = 0; from < 3; ++from) {
        const Float4 a = sides[kMin][from] * row[from], b = sides[kMax][from] * row[from];
        low += Min(a, b);
        high += Max(a, b);
      }
      hulls.sides[kMin][axis] = low + placement.pos[axis];
      hulls.sides[kMax][axis] = high + placement.pos[axis];
    };
    place(0, rows.i);
    place(1, rows.j);
    place(2, rows.k);
    return hulls;
  }
};

}  // namespace veltrim
