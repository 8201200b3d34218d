#pragma once

#include "collision/geometry/collision_info.h"
#include "core/scene/collision_impact.h"

namespace veltrim {

/// The earliest hit of one sweep among the entities tested so far. An equal time goes to the later entity.
struct NearestHit {
  Entity* entity = nullptr;
  Collision collision;

  /// Tests the current sweep of `info` against an entity that stands at `world`.
  void Test(CollisionInfo& info, Entity& destination, const Matrix& world, int method);

  /// The hit as the host sees it. `info` must still hold the sweep that made it.
  CollisionImpact Impact(const CollisionInfo& info) const;
};

}  // namespace veltrim
