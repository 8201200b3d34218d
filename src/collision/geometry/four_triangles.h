#pragma once

#include <limits>

#include "collision/geometry/float4.h"
#include "collision/geometry/four_boxes.h"
#include "collision/geometry/transform.h"
#include "collision/geometry/triangle_overlap.h"

namespace veltrim {

struct FourVectors {
  Float4 x, y, z;

  static FourVectors All(const Vector& v) { return {Splat(v.x), Splat(v.y), Splat(v.z)}; }

  Vector Get(int lane) const { return {x[lane], y[lane], z[lane]}; }
  void Set(int lane, const Vector& v) { x[lane] = v.x, y[lane] = v.y, z[lane] = v.z; }

  FourVectors operator-(const FourVectors& v) const { return {x - v.x, y - v.y, z - v.z}; }
  Float4 Dot(const FourVectors& v) const { return x * v.x + y * v.y + z * v.z; }
  FourVectors Cross(const FourVectors& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  Float4 Length() const { return Sqrt(Dot(*this)); }

  FourVectors Placed(const Transform& placement) const {
    const MMatrix rows = placement.basis.Transposed();
    return {Dot(All(rows.i)) + placement.pos.x, Dot(All(rows.j)) + placement.pos.y,
            Dot(All(rows.k)) + placement.pos.z};
  }
};

/// Four triangles side by side, so that one test answers for all of them.
struct FourTriangles {
  FourVectors a, b, c;

  /// Lanes that fail every test until they are set.
  static FourTriangles None() {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    const FourVectors nowhere = FourVectors::All({kNan, kNan, kNan});
    return {nowhere, nowhere, nowhere};
  }

  TriangleCorners Get(int lane) const { return {a.Get(lane), b.Get(lane), c.Get(lane)}; }
  void Set(int lane, const TriangleCorners& corners) {
    a.Set(lane, corners[0]), b.Set(lane, corners[1]), c.Set(lane, corners[2]);
  }

  FourTriangles Placed(const Transform& placement) const {
    return {a.Placed(placement), b.Placed(placement), c.Placed(placement)};
  }

  FourBoxes Boxes() const {
    return {{{Min(Min(a.x, b.x), c.x), Min(Min(a.y, b.y), c.y), Min(Min(a.z, b.z), c.z)},
             {Max(Max(a.x, b.x), c.x), Max(Max(a.y, b.y), c.y), Max(Max(a.z, b.z), c.z)}}};
  }

  /// Rules out the triangles that a sphere of radius `reach` cannot hit by the time `latest`: those that face
  /// away, whose plane it does not get to, or that it passes by when seen along its line.
  Mask4 MayBeHit(const Line& line, float reach, float latest) const {
    const FourVectors origin = FourVectors::All(line.origin), dir = FourVectors::All(line.dir);
    const FourVectors normal = (b - a).Cross(c - a);
    const Float4 approach = dir.Dot(normal);
    const Float4 height_at_latest = (origin - a).Dot(normal) + approach * latest;
    const auto passes_inside = [&](const FourVectors& from, const FourVectors& to) {
      const FourVectors outwards = dir.Cross(to - from);
      return (origin - from).Dot(outwards) <= outwards.Length() * reach;
    };
    return (approach < 0) & (height_at_latest <= normal.Length() * reach) & passes_inside(a, b) &
           passes_inside(b, c) & passes_inside(c, a);
  }
};

}  // namespace veltrim
