#pragma once

#include "collision/geometry/vector.h"
#include "core/base/weak_ref.h"

namespace veltrim {

class Entity;
class Surface;

/// One hit of a collision update or a pick, in command world space.
struct CollisionImpact {
  Vector Point() const { return {x, y, z}; }
  Vector Normal() const { return {nx, ny, nz}; }

  float x = 0, y = 0, z = 0;
  float nx = 0, ny = 0, nz = 0;
  float time = 0;  ///< Along that step of the sweep, 0..1.
  WeakRef<Entity> ent;
  WeakRef<Surface> surf;  ///< Of a polygon hit on a mesh. A repeat may keep it alive after `ent`.
  int tri = 0;
};

}  // namespace veltrim
