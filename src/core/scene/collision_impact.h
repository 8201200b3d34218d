#pragma once

#include "collision/geometry/vector.h"
#include "core/base/weak_ref.h"

namespace veltrim {

class Entity;
class Surface;

/// One hit of a collision update or a pick, in command world space.
struct CollisionImpact {
  Vector point, normal;
  float time = 0;  ///< Along that step of the sweep, 0..1.
  WeakRef<Entity> ent;
  WeakRef<Surface> surf;  ///< Null unless a mesh's polygon was hit.
  int tri = 0;

  /// Null once the entity is freed, even if a repeat keeps the surface alive
  /// (collision/world/nearest_hit.cpp).
  Surface* LiveSurface() const;
};

}  // namespace veltrim
