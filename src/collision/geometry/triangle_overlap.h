#pragma once

#include <array>

#include "collision/geometry/vector.h"

namespace veltrim {

using TriangleCorners = std::array<Vector, 3>;

/// As long as twice the triangle's area.
inline Vector AreaNormal(const TriangleCorners& t) { return (t[1] - t[0]).Cross(t[2] - t[0]); }

/// Whether two triangles cross or touch. One without area touches nothing.
bool tri_tri_intersect(const TriangleCorners& v, const TriangleCorners& u);
/// The same for two triangles in one plane, whose normal is `n`.
bool coplanar_tri_tri(const Vector& n, const TriangleCorners& v, const TriangleCorners& u);

/// Whether an edge of `u` passes through `v`.
bool edgesPierceTriangle(const TriangleCorners& v, const TriangleCorners& u);

}  // namespace veltrim
