#include "collision/world/collision_pair.h"
#include "collision/world/pick.h"
#include "core/scene/entity.h"
#include "mesh/surface/surface.h"

namespace veltrim {
namespace {

void SetCollisionType(Entity& entity, int type) {
  if (type == 0) {
    entity.type_link.Unlink();
  } else if (type != entity.collision_type) {
    CollisionPair::ent_lists[type].PushBack(&entity, entity.type_link);
  }
  entity.collision_type = type;
}

}  // namespace

void Entity::EntityType(int type, bool recursive) {
  if (type <= -CollisionPair::kTypes || type >= CollisionPair::kTypes) return;
  if (type < 0) dynamic = true;
  ForEach(recursive, [&](Entity& entity) {
    SetCollisionType(entity, std::abs(type));
    entity.RecordSweepStart();
  });
}

void Entity::EntityRadius(float horizontal, float vertical) {
  radius_x = horizontal;
  radius_y = vertical != 0 ? vertical : horizontal;
}

void Entity::EntityBox(const Vector& corner, const Vector& size) {
  corner.Store(box_x, box_y, box_z);
  size.Store(box_w, box_h, box_d);
}

void Entity::EntityPickMode(int mode) {
  if (mode == 0) {
    pick_link.Unlink();
  } else if (!pick_link.IsLinked()) {
    Pick::ent_list.PushBack(this, pick_link);
  }
  pick_mode = mode;
}

void Entity::ResetEntity() {
  impacts.clear();
  RecordSweepStart();
}

CollisionImpact Entity::Impact(int number) const {
  return number >= 1 && number <= CountCollisions() ? impacts[number - 1] : CollisionImpact{};
}

Surface* Entity::CollisionSurface(int number) const {
  return CollisionEntity(number) ? Impact(number).surf.get() : nullptr;
}

Entity* Entity::EntityCollided(int type) const {
  for (const CollisionImpact& impact : impacts) {
    if (impact.ent && impact.ent->collision_type == type) return impact.ent.get();
  }
  if (!CollisionPair::IsType(type)) return nullptr;
  for (Entity* other : CollisionPair::ent_lists[type]) {
    for (const CollisionImpact& impact : other->impacts) {
      if (impact.ent.get() == this) return other;
    }
  }
  return nullptr;
}

void Entity::CopyCollisionSettingsFrom(const Entity& source) {
  cull_radius = source.cull_radius;
  radius_x = source.radius_x, radius_y = source.radius_y;
  EntityBox({source.box_x, source.box_y, source.box_z}, {source.box_w, source.box_h, source.box_d});
  SetCollisionType(*this, source.collision_type);
  EntityPickMode(source.pick_mode);
}

}  // namespace veltrim
