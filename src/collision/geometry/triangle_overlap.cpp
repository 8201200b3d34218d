// Tomas Möller, "A Fast Triangle-Triangle Intersection Test", 1997: each triangle meets the line that the two
// planes share in an interval, and the triangles meet where the intervals do.

#include "collision/geometry/triangle_overlap.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "collision/geometry/collision.h"

namespace veltrim {
namespace {

using CornerValues = std::array<float, 3>;

struct Interval {
  float low, high;
};

struct Point2 {
  float x, y;

  Point2 operator-(const Point2& p) const { return {x - p.x, y - p.y}; }
  float Cross(const Point2& p) const { return x * p.y - y * p.x; }
};
using FlatTriangle = std::array<Point2, 3>;

/// In units of the normal's length.
CornerValues PlaneDistances(const Vector& normal, const Vector& on_plane, const TriangleCorners& triangle) {
  // Snapping small distances to zero makes a corner that nearly lies in the plane count as
  // touching it. The cut-off applies before any division by the normal's length.
  constexpr double kEpsilon = 0.000001;
  const Plane plane{normal, -normal.Dot(on_plane)};
  CornerValues distances;
  for (int i = 0; i < 3; ++i) {
    const float distance = plane.DistanceTo(triangle[i]);
    distances[i] = std::abs(distance) < kEpsilon ? 0 : distance;
  }
  return distances;
}

// The products are strict, so a corner in the plane (a zero) prevents rejection: {1, 0, 2} gives
// false.
bool AllOnOneSide(const CornerValues& d) { return d[0] * d[1] > 0 && d[0] * d[2] > 0; }

/// The corner that the plane parts from the other two; none when all lie in the plane.
std::optional<int> LoneCorner(const CornerValues& d) {
  // Expects that AllOnOneSide was false. The corner returned then never has the same distance as
  // either other one, which keeps the divisor in CrossingOnAxis from being zero. For {0, 1, -1} it
  // is corner 1.
  if (d[0] * d[1] > 0) return 2;
  if (d[0] * d[2] > 0) return 1;
  if (d[1] * d[2] > 0 || d[0] != 0) return 0;
  if (d[1] != 0) return 1;
  if (d[2] != 0) return 2;
  return std::nullopt;
}

// Interpolates along the two edges that leave the lone corner. With distances 1 and -3 and
// coordinates 0 and 8, the edge crosses at 0 + 8 * 1 / 4 = 2.
Interval CrossingOnAxis(const TriangleCorners& triangle, const CornerValues& d, int lone, int axis) {
  const auto towards = [&](int other) {
    const float from = triangle[lone][axis];
    return from + (triangle[other][axis] - from) * d[lone] / (d[lone] - d[other]);
  };
  const float a = towards((lone + 1) % 3), b = towards((lone + 2) % 3);
  return {std::min(a, b), std::max(a, b)};
}

int LargestAxis(const Vector& v) {
  const int axis = std::abs(v.y) > std::abs(v.x) ? 1 : 0;
  return std::abs(v.z) > std::abs(v[axis]) ? 2 : axis;
}

/// Drops the axis along which the triangle loses the least area.
FlatTriangle Flatten(const TriangleCorners& t, const Vector& normal) {
  // Both triangles must be flattened with the same normal, or their coordinates would not be
  // comparable.
  const int larger = std::abs(normal.x) > std::abs(normal.y) ? 0 : 1;
  const float z = std::abs(normal.z), other = std::abs(normal[larger]);
  const int dropped = (larger == 0 ? z >= other : z > other) ? 2 : larger;
  const int x = dropped == 0 ? 1 : 0, y = dropped == 2 ? 1 : 2;
  return {{{t[0][x], t[0][y]}, {t[1][x], t[1][y]}, {t[2][x], t[2][y]}}};
}

// Solves for the crossing's share of each edge, but compares numerators with `whole` instead of
// dividing, so either sign of `whole` works. Shares of 0 and 1 count, so touching ends cross.
// Parallel edges never do.
bool EdgesCross(const Point2& v0, const Point2& v1, const Point2& u0, const Point2& u1) {
  const Point2 a = v1 - v0, b = u0 - u1, c = v0 - u0;
  const float whole = b.Cross(a);
  const auto within = [&](float part) {
    return part >= std::min(0.f, whole) && part <= std::max(0.f, whole);
  };
  return whole != 0 && within(c.Cross(b)) && within(a.Cross(c));
}

bool Contains(const FlatTriangle& t, const Point2& point) {
  const auto side = [&](int from, int to) { return (point - t[from]).Cross(t[to] - t[from]); };
  return AllOnOneSide({side(0, 1), side(1, 2), side(2, 0)});
}

}  // namespace

bool tri_tri_intersect(const TriangleCorners& v, const TriangleCorners& u) {
  const Vector v_normal = AreaNormal(v), u_normal = AreaNormal(u);
  // A zero normal would make every distance zero and pass for a coplanar pair.
  if (v_normal == Vector{} || u_normal == Vector{}) return false;
  const CornerValues u_distances = PlaneDistances(v_normal, v[0], u);
  if (AllOnOneSide(u_distances)) return false;
  const CornerValues v_distances = PlaneDistances(u_normal, u[0], v);
  if (AllOnOneSide(v_distances)) return false;

  const std::optional<int> v_lone = LoneCorner(v_distances), u_lone = LoneCorner(u_distances);
  if (!v_lone || !u_lone) return coplanar_tri_tri(v_normal, v, u);

  // The cross product runs along the shared line. Its largest component gives the axis on which
  // the intervals are least squashed, and comparing them there is enough.
  const int axis = LargestAxis(v_normal.Cross(u_normal));
  const Interval a = CrossingOnAxis(v, v_distances, *v_lone, axis);
  const Interval b = CrossingOnAxis(u, u_distances, *u_lone, axis);
  return a.high >= b.low && b.high >= a.low;
}

bool coplanar_tri_tri(const Vector& n, const TriangleCorners& v, const TriangleCorners& u) {
  const FlatTriangle a = Flatten(v, n), b = Flatten(u, n);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (EdgesCross(a[i], a[(i + 1) % 3], b[j], b[(j + 1) % 3])) return true;
    }
  }
  // With no edges crossing, one triangle can only lie inside the other or apart from it, so one
  // corner of each decides.
  return Contains(b, a[0]) || Contains(a, b[0]);
}

bool edgesPierceTriangle(const TriangleCorners& v, const TriangleCorners& u) {
  const Vector n = AreaNormal(v).Normalized();
  for (int i = 0; i < 3; ++i) {
    const Line edge{u[i], u[(i + 1) % 3] - u[i]};
    // An edge parallel to the plane divides by zero, and the infinite or NaN `t` fails the range
    // check below.
    const float t = -(n.Dot(edge.origin) - n.Dot(v[0])) / n.Dot(edge.dir);
    const auto inside = [&](int from, int to) {
      return EdgePlane(v[from], v[to], n).DistanceTo(edge.At(t)) >= 0;
    };
    if (t >= 0 && t <= 1 && inside(0, 1) && inside(1, 2) && inside(2, 0)) return true;
  }
  return false;
}

}  // namespace veltrim
