#pragma once

#include "collision/geometry/collision_info.h"
#include "collision/geometry/local_path.h"
#include "collision/geometry/mesh_collider.h"

namespace veltrim {

/// Collects the triangles of one entity that one sweep may touch. It is given the entity's GL space. All
/// builders share their storage, so there is one at a time.
class ColliderBuilder {
 public:
  /// `placement` is where the sweep will meet the entity.
  ColliderBuilder(const CollisionInfo& info, const Transform& placement);

  /// Where the sweep starts.
  const Vector& eye_position() const { return eye_position_; }
  /// False only when the swept ellipsoid stays clear of the box.
  bool Reaches(const Box& box) const;
  /// The same for a sphere whose radius is in world units.
  bool Reaches(const Sphere& sphere) const;

  /// Anticlockwise from the solid side. A triangle out of reach is left out; the others count from 0.
  void Add(const Vector& a, const Vector& b, const Vector& c) {
    Add(a, b, c, static_cast<int>(triangles_.tris.size()));
  }
  /// A hit reports `index` as its triangle.
  void Add(const Vector& a, const Vector& b, const Vector& c, int index);

  void Build(MeshCollider& tree) const { tree.Rebuild(triangles_); }

 private:
  const CollisionInfo& info_;
  const Transform to_world_;
  const LocalPath path_;
  const Vector eye_position_;
  const bool moves_;
  MeshInfo& triangles_;
};

}  // namespace veltrim
