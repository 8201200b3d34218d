#pragma once

#include "collision/geometry/box.h"
#include "collision/geometry/shapes.h"
#include "collision/geometry/vector.h"

namespace veltrim {

/// The gap that a mover keeps to what it hit, and how deep it may start inside and still be stopped.
inline constexpr float kCollisionSkin = 0.001f;

/// The earliest hit so far of a sphere that moves along a line. Each test returns whether it replaced the
/// hit; an equal time replaces it. Shapes and moves without a direction, and NaN anywhere, never hit.
struct Collision {
  float time = 1;  ///< Along the line. Slightly negative when the mover starts within the skin.
  Vector normal;   ///< Unit length, from the obstacle towards the mover.
  int surface = 0;
  int index = 0;  ///< The triangle's number in its surface.

  /// Takes a candidate that is no later, faces against the move and is not deeper behind it than the skin.
  bool update(const Line& line, float t, const Vector& n);

  /// Spheres that overlap at the start hit at time 0, unless they are moving apart.
  bool sphereCollide(const Line& line, float radius, const Vector& centre, float centre_radius);
  /// Only the side that (c1 - c0) x (c2 - c0) points to is solid.
  bool triangleCollide(const Line& line, float radius, const Vector& c0, const Vector& c1, const Vector& c2);
  bool boxCollide(const Line& line, float radius, const Box& box);
};

/// The plane through the edge from `a` to `b` of a face with unit normal `n`, upright on it and facing
/// inwards.
inline Plane EdgePlane(const Vector& a, const Vector& b, const Vector& n) {
  const Vector above = a + n;
  const Vector inwards = (b - above).Cross(a - above).Normalized();
  return {inwards, -inwards.Dot(above)};
}

}  // namespace veltrim
