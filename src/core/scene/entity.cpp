#include "core/scene/entity.h"

#include "core/scene/global.h"
#include "core/scene/pivot.h"

namespace veltrim {

void Entity::Enter(const char* kind_name, Entity* new_parent) {
  class_name = kind_name;
  JoinParent(new_parent);
  UpdateMat();
}

void Entity::CopyNodeFrom(Entity& source, Entity* new_parent) {
  // Children go first: while this entity is outside the tree, even a copy into the source's own subtree ends.
  for (Entity* child : source.child_list()) child->CopyEntity(this);
  JoinParent(new_parent);

  mat = new_parent ? new_parent->mat * source.mat : source.mat;
  rotmat = source.rotmat;
  px = source.px, py = source.py, pz = source.pz;
  sx = source.sx, sy = source.sy, sz = source.sz;
  NameEntity(source.name());
  class_name = source.class_name;
  order = source.order;
}

void Entity::FreeEntity() {
  if (this == Global::root_ent) return;
  // Out of reach first: freeing a descendant, such as an emitter, may free further entities.
  ExpireWeakRefs();
  LeaveParent();
  while (Entity* child = child_list().front()) child->FreeEntity();
  while (Entity* child = extras().detached_children.front()) child->LeaveParent();
  delete this;
}

EntityExtras& Entity::EditExtras() {
  if (!extras_) extras_ = std::make_unique<EntityExtras>();
  return *extras_;
}

CollisionState& Entity::EditCollision() {
  EntityExtras& extras = EditExtras();
  if (!extras.collision) extras.collision = std::make_unique<CollisionState>();
  return *extras.collision;
}

Playback& Entity::EditPlayback() {
  EntityExtras& extras = EditExtras();
  if (!extras.playback) extras.playback = std::make_unique<Playback>();
  return *extras.playback;
}

}  // namespace veltrim
