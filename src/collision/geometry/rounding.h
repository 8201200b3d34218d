#pragma once

// The room that sweeps leave for rounding. The filters that prune what a sweep cannot touch must never drop
// what the exact tests would hit, and a ray must not be rounded out of both faces that share an edge. Each
// margin grows with the numbers whose arithmetic it covers.

#include <cmath>
#include <limits>

#include "collision/geometry/shapes.h"
#include "collision/geometry/vector.h"

namespace veltrim {

/// What the rounding errors of arithmetic on `v` grow with.
inline float AbsoluteSum(const Vector& v) { return std::abs(v.x) + std::abs(v.y) + std::abs(v.z); }

/// More than the rounding errors of a sweep near `place`, and of the filters that test it against boxes,
/// spheres and planes there.
inline float RoundingMargin(const Line& line, const Vector& place) {
  constexpr float kShare = 4e-6f;
  return kShare * (1 + AbsoluteSum(line.origin) + AbsoluteSum(line.dir) + AbsoluteSum(place));
}

/// A bounding sphere is worked out from rounded corners, so its radius may come out a little short.
inline constexpr float kBoundingRadiusGrowth = 1.0001f;

/// How far rounding can move the point where a ray meets a face's plane, as the test of each edge sees it.
/// `t` is when the ray meets the plane through `on_plane` with unit `normal`, from `approach` = dir . normal.
class RayHitRounding {
 public:
  RayHitRounding(const Line& line, float t, const Vector& normal, const Vector& on_plane, float approach)
      : line_(line), normal_(normal), on_plane_(on_plane), t_(t), approach_(approach) {}

  /// Across the edge from `from` to `to`, whose plane is `edge`. Only the axes that the edge's normal leans
  /// along count, and the error of `t` only as far as the ray runs across the edge.
  float AcrossEdge(const Plane& edge, const Vector& from, const Vector& to) const {
    // Each number is rounded a few times on its way into the test.
    constexpr float kSteps = 4 * std::numeric_limits<float>::epsilon();
    // The hit's coordinates and the edge's plane are rounded, and so is `t`, which moves the hit along the
    // ray.
    const Vector reach = Abs(line_.origin) + Abs(line_.dir) * std::abs(t_) + Abs(from);
    const float sideways = AbsoluteSum(Abs(edge.normal).Times(reach)) + AbsoluteSum(to - from) + 1;
    const float in_time = AbsoluteSum(Abs(normal_).Times(Abs(line_.origin) + Abs(on_plane_))) +
                          std::abs(t_) * AbsoluteSum(line_.dir.Times(normal_));
    const float along_ray = std::abs(edge.normal.Dot(line_.dir)) * in_time / std::abs(approach_);
    return kSteps * (sideways + along_ray);
  }

 private:
  static Vector Abs(const Vector& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

  Line line_;
  Vector normal_, on_plane_;
  float t_, approach_;
};

}  // namespace veltrim
