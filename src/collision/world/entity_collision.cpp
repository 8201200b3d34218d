/*
 * Stores an entity's collision settings and looks up its recorded hits. A collision type or pick
 * mode is kept as a number in the state and as a place in a shared list, and SetCollisionType and
 * EntityPickMode change the two together. EntityCollided reads those type lists to search the hits
 * of other entities.
 */
#include "collision/world/collision_pair.h"
#include "collision/world/pick.h"
#include "core/scene/entity.h"
#include "mesh/surface/surface.h"

namespace veltrim {
namespace {

void SetCollisionType(Entity& entity, int type) {
  // An unchanged type returns early, so the entity keeps its place in the list instead of moving
  // to the back.
  if (type == entity.GetEntityType()) return;
  CollisionState& state = entity.EditCollision();
  if (type == 0) {
    state.type_link.Unlink();
  } else {
    // PushBack leaves the old list by itself, so going from type 2 to type 3 needs no Unlink
    // first.
    CollisionPair::ent_lists[type].PushBack(&entity, state.type_link);
  }
  state.collision_type = type;
}

}  // namespace

void Entity::EntityType(int type, bool recursive) {
  // The absolute value must stay below kTypes because it indexes ent_lists. A type of -3 marks
  // this entity as dynamic and then files it under 3.
  if (type <= -CollisionPair::kTypes || type >= CollisionPair::kTypes) return;
  if (type < 0) EditCollision().dynamic = true;
  ForEach(recursive, [&](Entity& entity) {
    SetCollisionType(entity, std::abs(type));
    entity.RecordSweepStart();
  });
}

void Entity::EntityRadius(float horizontal, float vertical) {
  CollisionState& state = EditCollision();
  state.radius_x = horizontal;
  state.radius_y = vertical != 0 ? vertical : horizontal;
}

void Entity::EntityBox(const Vector& corner, const Vector& size) {
  CollisionState& state = EditCollision();
  corner.Store(state.box_x, state.box_y, state.box_z);
  size.Store(state.box_w, state.box_h, state.box_d);
}

void Entity::EntityPickMode(int mode) {
  if (mode == collision().pick_mode) return;
  CollisionState& state = EditCollision();
  if (mode == 0) {
    state.pick_link.Unlink();
  } else if (!state.pick_link.IsLinked()) {
    // A change between two nonzero modes keeps the entity's place, which settles ties between
    // equal hit times.
    Pick::ent_list.PushBack(this, state.pick_link);
  }
  state.pick_mode = mode;
}

void Entity::ResetEntity() {
  if (extras_ && extras_->collision) extras_->collision->impacts.clear();
  RecordSweepStart();
}

CollisionImpact Entity::Impact(int number) const {
  // Hits count from 1, so number 1 reads impacts[0]; a number out of range gives an empty impact.
  return number >= 1 && number <= CountCollisions() ? collision().impacts[number - 1] : CollisionImpact{};
}

Surface* Entity::CollisionSurface(int number) const {
  return CollisionEntity(number) ? Impact(number).surf.get() : nullptr;
}

Entity* Entity::EntityCollided(int type) const {
  for (const CollisionImpact& impact : collision().impacts) {
    if (impact.ent && impact.ent->GetEntityType() == type) return impact.ent.get();
  }
  // The search above only compares types, but from here on the type is an index and must be in
  // range.
  if (!CollisionPair::IsType(type)) return nullptr;
  for (Entity* other : CollisionPair::ent_lists[type]) {
    for (const CollisionImpact& impact : other->collision().impacts) {
      if (impact.ent.get() == this) return other;
    }
  }
  return nullptr;
}

void Entity::CopyCollisionSettingsFrom(const Entity& source) {
  cull_radius = source.cull_radius;
  if (!source.extras().collision) return;
  const CollisionState& from = *source.extras().collision;
  CollisionState& state = EditCollision();
  state.radius_x = from.radius_x, state.radius_y = from.radius_y;
  EntityBox({from.box_x, from.box_y, from.box_z}, {from.box_w, from.box_h, from.box_d});
  SetCollisionType(*this, from.collision_type);
  EntityPickMode(from.pick_mode);
}

}  // namespace veltrim
