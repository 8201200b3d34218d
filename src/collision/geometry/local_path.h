#pragma once

#include <algorithm>
#include <cmath>

#include "collision/geometry/four_boxes.h"
#include "collision/geometry/reach.h"
#include "collision/geometry/rounding.h"
#include "collision/geometry/transform.h"

namespace veltrim {

/// A sphere's path in a model's space, where the sphere is an ellipsoid, set up to be tested against boxes.
class LocalPath {
 public:
  LocalPath(const Line& line, float radius, const Transform& placement) {
    const Transform inverse = placement.Inverse();
    region_ = inverse * Box::Around(line.origin, line.origin + line.dir).Widened(radius);

    const Line local{inverse * line.origin, inverse.basis * line.dir};
    const MMatrix rows = inverse.basis.Transposed();
    reach_ = std::abs(radius) + RoundingMargin(line, placement.pos);
    const Vector half_size = Vector{rows.i.Length(), rows.j.Length(), rows.k.Length()} * reach_;
    is_valid_ = (local.origin + local.dir + half_size).IsFinite();

    for (int axis = 0; axis < 3; ++axis) {
      // Standing still along an axis is taken as creeping, which keeps 0 x infinity out of the times.
      constexpr float kSlowest = 1e-30f;
      const float speed = local.dir[axis];
      const float ahead = std::copysign(half_size[axis], speed);
      axes_[axis] = {Splat(local.origin[axis] + ahead), Splat(local.origin[axis] - ahead),
                     Splat(std::copysign(1 / std::max(std::abs(speed), kSlowest), speed)),
                     std::signbit(speed)};
    }
  }

  /// False for a singular placement, or a line that is not finite.
  bool IsValid() const { return is_valid_; }
  /// The box around the whole move.
  const Box& region() const { return region_; }
  /// The radius with room for rounding, in the line's own space.
  float reach() const { return reach_; }

  /// One bit for each box that is touched no later than `latest`, and when each is entered. A hit within the
  /// skin lies before time 0, so it is the region around the move that bounds the path at the back.
  unsigned Enters(const FourBoxes& boxes, float latest, Float4& enter) const {
    const auto enter_on = [&](int axis) {
      return (boxes.sides[axes_[axis].falls][axis] - axes_[axis].front) * axes_[axis].time_per_unit;
    };
    const auto leave_on = [&](int axis) {
      return (boxes.sides[!axes_[axis].falls][axis] - axes_[axis].back) * axes_[axis].time_per_unit;
    };
    enter = Max(Max(enter_on(0), enter_on(1)), enter_on(2));
    const Float4 leave = Min(Min(leave_on(0), leave_on(1)), Min(leave_on(2), Splat(latest)));
    return Bits((enter <= leave) & boxes.Overlap(region_));
  }

 private:
  struct Axis {
    Float4 front, back;  ///< The ellipsoid's two ends at time 0.
    Float4 time_per_unit;
    bool falls;
  };

  Axis axes_[3];
  Box region_;
  float reach_;
  bool is_valid_;
};

}  // namespace veltrim
