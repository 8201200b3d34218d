#pragma once

#include <vector>

#include "collision/geometry/vector.h"
#include "core/base/weak_ref.h"
#include "mesh/model/mesh.h"

namespace veltrim {

/// What the host has put into one box of an octree.
struct OcTreeContent {
  WeakRef<Mesh> mesh;
  bool block = false;  ///< A block is stretched over the box; a level mesh stays where it is.
  float near2 = 0;     ///< The mesh is drawn beyond this squared distance from the box's centre,
  float far2 = 1e6f;   ///< and the boxes inside are visited within this one.
};

/// One box of an octree, in the octree's command space. Boxes end where floats no longer tell their sides
/// apart, so a tree is at most a few hundred levels deep.
struct OcTreeChild {
  OcTreeChild() = default;
  OcTreeChild(const Vector& centre, const Vector& half_size)
      : cx(centre.x), cy(centre.y), cz(centre.z), hx(half_size.x), hy(half_size.y), hz(half_size.z) {}

  Vector Centre() const { return {cx, cy, cz}; }
  Vector HalfSize() const { return {hx, hy, hz}; }

  /// Replaces the content of the box `level` halvings down that holds the point. False where there is none.
  bool AddToOctree(const OcTreeContent& new_content, int level, const Vector& point);
  /// With the same blocks, and without the level meshes.
  OcTreeChild CopyChild() const;

  float cx = 0, cy = 0, cz = 0;
  float hx = 0, hy = 0, hz = 0;
  OcTreeContent content;
  std::vector<OcTreeChild> children;  ///< None or eight; bits 0, 1 and 2 choose the plus side in x, y and z.

 private:
  bool Contains(const Vector& point) const;
  OcTreeChild& ChildAround(const Vector& point);
};

}  // namespace veltrim
