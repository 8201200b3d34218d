/*
 * Narrows a sweep down to its earliest hit, one entity at a time, and turns that hit into the form
 * that callers receive.
 */
#include "collision/world/nearest_hit.h"

#include "mesh/model/mesh.h"

namespace veltrim {

void NearestHit::Test(CollisionInfo& info, Entity& destination, const Matrix& world, int method) {
  const Transform placement = Transform::FromWorldMatrix(world);
  const MeshCollider* tree = nullptr;
  if (method == CollisionMethod::kPolygons) {
    tree = destination.CollisionTree(info, placement);
  } else {
    // Without a mesh tree, the shape comes from the entity's own settings, which must be in info
    // before Detect reads them.
    destination.NoteSweep(info, placement);
    const CollisionState& settings = destination.collision();
    const Vector corner{settings.box_x, settings.box_y, settings.box_z};
    // The settings hold a corner and a size: a corner at -1 with a size of 2 puts the opposite
    // corner at 1.
    info.dest_box = {corner, corner + Vector{settings.box_w, settings.box_h, settings.box_d}};
    info.dest_radius = settings.radius_x;
  }
  // The entity changes only when Detect accepts a hit, which keeps it paired with the data in
  // collision.
  if (info.Detect(&collision, placement, tree, method)) entity = &destination;
}

CollisionImpact NearestHit::Impact(const CollisionInfo& info) const {
  // Only a mesh numbers its surfaces.
  Surface* surface = collision.surface ? static_cast<Mesh*>(entity)->GetSurface(collision.surface) : nullptr;
  const Vector point = info.ContactPoint(collision), &normal = collision.normal;
  return {point.x,  point.y,        point.z, normal.x, normal.y,
          normal.z, collision.time, entity,  surface,  collision.index};
}

}  // namespace veltrim
