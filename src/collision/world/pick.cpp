/*
 * Casts a segment, thick or thin, against the entities in ent_list and keeps the nearest hit in
 * static results. CameraPick and EntityPick work out two world points and hand them to PickMain,
 * which tests and then publishes. EntityVisible runs the same test but skips publishing.
 */
#include "collision/world/pick.h"

#include "collision/world/nearest_hit.h"
#include "core/base/projection.h"
#include "core/scene/camera.h"
#include "mesh/surface/surface.h"

namespace veltrim {
namespace {

NearestHit TestPickable(CollisionInfo& info) {
  NearestHit hit;
  for (Entity* entity : Pick::ent_list) {
    // A hidden entity stays in the list and is only passed over, so showing it again makes it
    // pickable at once.
    if (!entity->Hidden()) hit.Test(info, *entity, entity->mat, entity->collision().pick_mode);
  }
  return hit;
}

/// The origin for a camera whose matrices cannot be inverted.
Vector Unproject(const Camera& camera, float x, float y, float depth) {
  const int viewport[4] = {camera.vx, camera.vy, camera.vwidth, camera.vheight};
  Vector point;
  gluUnProject(x, y, depth, camera.mod_mat, camera.proj_mat, viewport, point.x, point.y, point.z);
  // The camera matrices work in GL space, whose z axis is opposite to that of command space.
  return point.FlipZ();
}

}  // namespace

Entity* Pick::PickMain(const Vector& from, const Vector& to, float radius) {
  picked_ent = nullptr;
  // Only the entity and the time are reset before the test; the other results change in Publish,
  // after a hit.
  picked_time = 1;
  // The line takes an offset, not an end point, so time 0 is at from and time 1 is at to.
  CollisionInfo info(Line{from, to - from}, radius);
  const NearestHit hit = TestPickable(info);
  if (hit.entity) Publish(hit.Impact(info));
  return hit.entity;
}

void Pick::Publish(const CollisionImpact& impact) {
  impact.Point().Store(picked_x, picked_y, picked_z);
  impact.Normal().Store(picked_nx, picked_ny, picked_nz);
  picked_time = impact.time;
  picked_ent = surface_holder_ = impact.ent;
  picked_surface = impact.surf;
  picked_triangle = impact.tri;
}

Entity* Pick::CameraPick(const Camera* camera, float x, float y) {
  // Window depth 0 lies on the near plane and 1 on the far plane, so the segment spans the
  // camera's whole depth range.
  return PickMain(Unproject(*camera, x, y, 0), Unproject(*camera, x, y, 1), 0);
}

Entity* Pick::EntityPick(const Entity* entity, float range) {
  const Vector from = Entity::TFormPoint({}, entity, nullptr);
  return PickMain(from, Entity::TFormPoint({0, 0, range}, entity, nullptr), 0);
}

bool Pick::EntityVisible(const Entity* src, const Entity* dest) {
  CollisionInfo info(Line{src->WorldPosition(), dest->WorldPosition() - src->WorldPosition()}, 0);
  const Entity* in_the_way = TestPickable(info).entity;
  // The target may be pickable itself, so meeting it first still counts as seeing it.
  return !in_the_way || in_the_way == dest;
}

Entity* Pick::PickedEntity() { return picked_ent.get(); }

Surface* Pick::PickedSurface() { return surface_holder_ ? picked_surface.get() : nullptr; }

}  // namespace veltrim
