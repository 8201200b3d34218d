#pragma once

#include "collision/geometry/box.h"
#include "collision/geometry/float4.h"
#include "collision/geometry/transform.h"

namespace veltrim {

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
