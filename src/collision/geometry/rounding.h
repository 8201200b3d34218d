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

/// The most that one rounding moves a result, as a share of it.
inline constexpr float kRoundingUnit = std::numeric_limits<float>::epsilon() / 2;

/// How far the edge tests of a ray's hit on a flat face can be off, in the space that the face test works
/// in: the sweep's, or a box's own. The test meets the face's plane at `t` and tries the point `hit` there
/// against each edge's plane. Without this room, a ray aimed at the edge between two faces could be rounded
/// out of both.
///
/// Let X be the point where the exact ray meets the face through the corners as they are given, and s its
/// distance inside the edge from a to b, whose plane has the rounded unit normal E and passes through
/// above = a + n, also rounded. The test computes, to first order in the unit u,
///   E.hit + offset = s cos(lean) + E.(hit - X) + (rounding of both dot products) + (turn of E).(X - above),
/// where `lean`, how far rounding `above` tips the plane about the edge, changes neither the sign of s nor,
/// much, its size. hit - X has three parts: the rounding of origin + dir t; the error of t, which moves the
/// hit along the ray, and so across the edge by E.dir for each unit of time; and the turn of the face's
/// normal n, which tilts its plane about the first corner, and so moves the hit along the ray by the height
/// that the tilt gives X, divided by the approach. Every rounding is at most u of its result, and a sum of
/// three products at most 3u of the sizes of the products. The room is the sum of these bounds, so it
/// grows with the numbers that the hit is actually computed from, and a ray hits outside an edge only as
/// far as this bound lets it: twice the room at most.
class RayHitRounding {
 public:
  /// `corners` are the face's, in order, and `normal`, `approach` = dir . normal, `t` and `hit` what the
  /// face test computed from them for `line` and `radius`.
  RayHitRounding(const Line& line, float radius, const Vector* corners, int count, const Vector& normal,
                 float approach, float t, const Vector& hit)
      : line_(line),
        corners_(corners),
        count_(count),
        normal_(normal),
        radius_(radius),
        approach_(approach),
        t_(t),
        hit_(hit) {}

  /// Across the edge from `from` to `to`, whose plane is `edge`, in the units of edge.DistanceTo.
  float AcrossEdge(const Plane& edge, const Vector& from, const Vector& to) const {
    constexpr float u = kRoundingUnit;
    // How far from the face's first corner X can lie: no farther than the face is wide.
    float width = 0;
    for (int i = 1; i < count_; ++i) width += AbsoluteSum(corners_[i] - corners_[0]);

    const Vector& n = normal_;
    const Vector& e = edge.normal;
    const Vector above = from + n;
    const Vector edge_to = to - above, edge_from = from - above;

    // The two dot products of the edge test: E.hit and E.above in its offset.
    const float evaluated = 3 * u * (AbsoluteSum(e.Times(hit_)) + AbsoluteSum(e.Times(above)));
    // hit = origin + dir t: the product, then the sum, each rounded.
    const float placed = u * (AbsoluteSum(e.Times(line_.dir * t_)) + AbsoluteSum(e.Times(hit_)));
    // t = -(n.origin - n.corner - radius) / approach: two dot products, two differences, the approach and
    // the division.
    const float height_error =
        3 * u * (AbsoluteSum(n.Times(line_.origin)) + AbsoluteSum(n.Times(corners_[0]))) +
        u * (2 * std::abs(t_ * approach_) + std::abs(radius_));
    const float time_error =
        (height_error + 3 * u * std::abs(t_) * AbsoluteSum(line_.dir.Times(n))) / std::abs(approach_) +
        u * std::abs(t_);
    const float across_per_time = std::abs(e.Dot(line_.dir));
    // The tilted face plane lifts X by the turn times its distance from the first corner, and the radius by
    // the turn too.
    const Vector side0 = corners_[1] - corners_[0], side1 = corners_[2] - corners_[0];
    const float face_lift = CrossTurn(side0, side1) * (width + std::abs(radius_));
    const float face_tilt = across_per_time * face_lift / std::abs(approach_);
    // The turn of E, over the distance from `above` to X.
    const float edge_tilt = CrossTurn(edge_to, edge_from) * (width + AbsoluteSum(edge_from));

    // Covers the second-order terms, and the rounding of this sum itself.
    constexpr float kSecondOrder = 1 + 64 * u;
    return kSecondOrder * (evaluated + placed + across_per_time * time_error + face_tilt + edge_tilt);
  }

 private:
  /// How far rounding can turn the normalised cross product of two rounded differences `a` and `b` from
  /// the exact one, in radians: each of its terms is off by 4u of its size, the division by the length by u.
  static float CrossTurn(const Vector& a, const Vector& b) {
    return 4 * kRoundingUnit * AbsoluteSum(a) * AbsoluteSum(b) / a.Cross(b).Length() + kRoundingUnit;
  }

  Line line_;
  const Vector* corners_;
  int count_;
  Vector normal_;
  float radius_, approach_, t_;
  Vector hit_;
};

}  // namespace veltrim
