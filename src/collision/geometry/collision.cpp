#include "collision/geometry/collision.h"

#include <cmath>

#include "collision/geometry/rounding.h"

// Comparisons are written so that NaN, which a degenerate shape leaves in its normal, fails them.

namespace veltrim {
namespace {

/// When a moving point is at a given distance from the origin. Both are NaN when it never is.
struct Crossing {
  float enter, leave;
};

Crossing CrossSphere(const Line& line, float radius) {
  const float a = line.dir.LengthSquared();
  const float b = 2 * line.dir.Dot(line.origin);
  const float root = std::sqrt(b * b - 4 * a * (line.origin.LengthSquared() - radius * radius));
  return {(-b - root) / (2 * a), (root - b) / (2 * a)};
}

/// The cylinder around the edge, and the sphere around `p0`; `p1` is the start of the next edge. `n` is the
/// face's normal and `ne` the edge's within the face.
bool edgeCollide(const Vector& p0, const Vector& p1, const Vector& n, const Vector& ne, const Line& line,
                 Collision* col, float radius) {
  const Vector offset = line.origin - p0;
  Line local{{ne.Dot(offset), 0, n.Dot(offset)}, {ne.Dot(line.dir), 0, n.Dot(line.dir)}};
  float t = CrossSphere(local, radius).enter;
  if (!(t <= col->time)) return false;

  const float length = (p1 - p0).Length();
  const Vector along = (p1 - p0) / length;
  local.origin.y = along.Dot(offset);
  local.dir.y = along.Dot(line.dir);
  Vector centre = local.At(t);
  if (centre.y > length) return false;
  if (centre.y >= 0) return col->update(line, t, (ne * centre.x + n * centre.z).Normalized());

  t = CrossSphere(local, radius).enter;
  if (!(t <= col->time)) return false;
  centre = local.At(t);
  return col->update(line, t, (ne * centre.x + along * centre.y + n * centre.z).Normalized());
}

/// The front of a flat convex polygon, with its edges and corners.
template <int kCorners>
bool FaceCollide(const Vector (&corners)[kCorners], const Line& line, Collision* col, float radius) {
  const Vector n = (corners[1] - corners[0]).Cross(corners[2] - corners[0]).Normalized();
  const float approach = line.dir.Dot(n);
  if (!(approach < 0)) return false;
  const float t = -(n.Dot(line.origin) - n.Dot(corners[0]) - radius) / approach;
  if (!(t <= col->time)) return false;

  // A ray hits a little outside an edge too, or one that is aimed at the edge between two faces could be
  // rounded out of both; a sphere has the edge's cylinder for that.
  const Vector centre = line.At(t);
  const RayHitRounding rounding(line, radius, corners, kCorners, n, approach, t, centre);
  Plane edges[kCorners];
  bool inside = true;
  for (int i = 0; i < kCorners; ++i) {
    const Vector &from = corners[i], &to = corners[(i + 1) % kCorners];
    edges[i] = EdgePlane(from, to, n);
    const float distance = edges[i].DistanceTo(centre);
    inside &= distance >= 0 || (!(radius > 0) && distance >= -rounding.AcrossEdge(edges[i], from, to));
  }
  if (inside) return col->update(line, t, n);
  if (!(radius > 0)) return false;

  bool hit = false;
  for (int i = 0; i < kCorners; ++i) {
    hit |= edgeCollide(corners[i], corners[(i + 1) % kCorners], n, edges[i].normal, line, col, radius);
  }
  return hit;
}

}  // namespace

bool Collision::update(const Line& line, float t, const Vector& n) {
  const bool accepted =
      t <= time && line.dir.Dot(n) < 0 && line.origin.Dot(n) - line.At(t).Dot(n) >= -kCollisionSkin;
  if (!accepted) return false;
  time = t;
  normal = n;
  return true;
}

bool Collision::sphereCollide(const Line& line, float radius, const Vector& centre, float centre_radius) {
  constexpr float kStartTime = 0.001f;
  const Crossing crossing = CrossSphere({line.origin - centre, line.dir}, radius + centre_radius);
  if (!(crossing.leave >= kStartTime)) return false;
  const float t = crossing.enter < kStartTime ? 0 : crossing.enter;
  return t <= time && update(line, t, (line.At(t) - centre).Normalized());
}

bool Collision::triangleCollide(const Line& line, float radius, const Vector& c0, const Vector& c1,
                                const Vector& c2) {
  return FaceCollide<3>({c0, c1, c2}, line, this, radius);
}

bool Collision::boxCollide(const Line& line, float radius, const Box& box) {
  constexpr int kFaces[6][4] = {{2, 3, 1, 0}, {3, 7, 5, 1}, {7, 6, 4, 5},
                                {6, 2, 0, 4}, {6, 7, 3, 2}, {0, 1, 5, 4}};
  bool hit = false;
  for (const auto& face : kFaces) {
    hit |=
        FaceCollide<4>({box.Corner(face[0]), box.Corner(face[1]), box.Corner(face[2]), box.Corner(face[3])},
                       line, this, radius);
  }
  return hit;
}

}  // namespace veltrim
