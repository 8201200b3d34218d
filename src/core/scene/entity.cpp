#include "core/scene/entity.h"

#include "core/scene/global.h"
#include "core/scene/pivot.h"

namespace veltrim {

void Entity::Enter(const char* kind_name, Entity* new_parent) {
  class_name = kind_name;
  JoinParent(new_parent);
  UpdateMat();
}

Entity* Entity::CopyEntity(Entity* new_parent) {
  Entity* const top = StartCopy();
  if (!top) return nullptr;
  // Each copy that is still being made names, in `parent`, the copy that it will join, but is not yet among
  // its children: the chain of them leads back up. The copies stay outside the tree until the top one is
  // finished, so even a copy into the source's own subtree ends.
  top->parent = new_parent;
  Entity* source = this;
  Entity* copy = top;
  Entity* next_child = source->child_list().front();
  try {
    for (;;) {
      if (next_child) {
        Entity* const child_copy = next_child->StartCopy();
        if (!child_copy) {
          next_child = source->child_list().After(next_child->sibling_link_);
          continue;
        }
        child_copy->parent = copy;
        source = next_child;
        copy = child_copy;
        next_child = source->child_list().front();
        continue;
      }
      // Every child of `source` is copied.
      Entity* const joining = copy->parent;
      if (copy == top) {
        top->FinishCopy(*source, joining);
        return top;
      }
      next_child = source->parent->child_list().After(source->sibling_link_);
      copy->FinishCopy(*source, joining);
      source = source->parent;
      copy = joining;
    }
  } catch (...) {
    // The unfinished copies, from the deepest up, with the finished ones that hang from them.
    for (;;) {
      Entity* const joining = copy->parent;
      const bool was_top = copy == top;
      copy->FreeEntity();
      if (was_top) throw;
      copy = joining;
    }
  }
}

void Entity::FinishCopy(Entity& source, Entity* new_parent) {
  CopyNodeFrom(source, new_parent);
  CopyCollisionSettingsFrom(source);
}

void Entity::CopyNodeFrom(Entity& source, Entity* new_parent) {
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
  // Each entity that has left its parent but waits for its children to be freed keeps, in `parent`, the way
  // back up until it is deleted.
  Entity* freeing = this;
  for (;;) {
    if (Entity* const child = freeing->child_list().front()) {
      child->ExpireWeakRefs();
      child->LeaveParent();
      child->parent = freeing;
      freeing = child;
      continue;
    }
    while (Entity* detached = freeing->extras().detached_children.front()) detached->LeaveParent();
    Entity* const above = freeing->parent;
    const bool was_top = freeing == this;
    freeing->parent = nullptr;
    delete freeing;
    if (was_top) return;
    freeing = above;
  }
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
