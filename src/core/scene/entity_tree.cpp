/*
 * Keeps the tree of entities: parents, the order of siblings, and what is hidden. An entity with a
 * null parent hangs in the child list of `root_ent`. JoinParent first takes the entity out of its
 * old list by LeaveParent, then adds it as the last child and tells the scene walk.
 */
#include <cstdlib>

#include "core/scene/entity.h"
#include "core/scene/global.h"
#include "core/scene/pivot.h"

namespace veltrim {

void Entity::JoinParent(Entity* new_parent) {
  LeaveParent();
  parent = new_parent;
  EntityExtras& holder = Pivot::OrRoot(parent)->EditExtras();
  holder.child_list.PushBack(this, sibling_link_);
  ++holder.child_count;
  SceneWalk::NoteJoined(*this);
}

void Entity::LeaveParent() {
  if (sibling_link_.IsLinked() && !detached_) {
    EntityExtras& holder = *Pivot::OrRoot(parent)->extras_;
    --holder.child_count;
    // The numbers after the leaving child shift, and the cursor may be on that child itself.
    holder.cursor_number = 0;
    SceneWalk::Remove(*this);
  }
  sibling_link_.Unlink();
  detached_ = false;
  parent = nullptr;
}

void Entity::AddParent(Entity* new_parent) {
  JoinParent(new_parent);
  if (parent) mat = parent->mat;
}

// The child still has its parent for its matrix and its hidden state, but is no longer counted or
// kept in the scene walk. One without a parent ends up in no list.
void Entity::Detach() {
  Entity* const former_parent = parent;
  LeaveParent();
  if (!former_parent) return;
  parent = former_parent;
  detached_ = true;
  parent->EditExtras().detached_children.PushBack(this, sibling_link_);
}

bool Entity::IsWithin(const Entity* other) const {
  for (const Entity* entity = this; entity; entity = entity->parent) {
    if (entity == other) return true;
  }
  return false;
}

Entity* Entity::GetChild(int number) {
  if (number < 1 || number > CountChildren()) return nullptr;

  // Only an entity with children gets this far, and it has its extras.
  EntityExtras& children = *extras_;
  int& cursor_number = children.cursor_number;
  Entity*& cursor_child = children.cursor_child;
  const auto start_at = [&](int start_number, Entity* start_child) {
    // The nearest of cursor, first and last child wins. Among 10 children with the cursor at 4,
    // child 6 is two steps on from it, while child 9 is one step back from the last.
    if (cursor_number != 0 && std::abs(cursor_number - number) <= std::abs(start_number - number)) return;
    cursor_number = start_number;
    cursor_child = start_child;
  };
  start_at(1, children.child_list.front());
  start_at(children.child_count, children.child_list.back());
  for (; cursor_number < number; ++cursor_number)
    cursor_child = children.child_list.After(cursor_child->sibling_link_);
  for (; cursor_number > number; --cursor_number)
    cursor_child = children.child_list.Before(cursor_child->sibling_link_);
  return cursor_child;
}

Entity* Entity::FindChild(std::string_view wanted_name) {
  for (Entity* entity = NextInTree(this); entity; entity = entity->NextInTree(this)) {
    if (entity->name() == wanted_name) return entity;
  }
  return nullptr;
}

int Entity::CountAllChildren(int count) {
  for (const Entity* entity = NextInTree(this); entity; entity = entity->NextInTree(this)) ++count;
  return count;
}

Entity* Entity::GetChildFromAll(int number, int& counter, Entity* from) {
  const Entity* top = from ? from : this;
  for (Entity* entity = top->NextInTree(top); entity; entity = entity->NextInTree(top)) {
    // `counter` runs on from the caller's value, so it has to start at 0 for a `number` of 1 to
    // mean the first descendant.
    if (++counter == number) return entity;
  }
  return nullptr;
}

Entity* Entity::NextAfterSubtree(const Entity* top) const {
  for (const Entity* entity = this; entity != top && entity != Global::root_ent;) {
    const Entity* holder = Pivot::OrRoot(entity->parent);
    if (Entity* sibling = holder->child_list().After(entity->sibling_link_)) return sibling;
    entity = holder;
  }
  return nullptr;
}

void Entity::UpdateAllEntities(void (*visit)(Entity*, Entity*), Entity* argument) {
  if (Hidden()) return;
  // A hidden entity is visited itself, after which the walk passes over its descendants.
  for (Entity* entity = NextInTree(this); entity;) {
    // The next entity is looked up from this one after the visit, so `visit` must not free it.
    visit(entity, argument);
    entity = entity->hide() ? entity->NextAfterSubtree(this) : entity->NextInTree(this);
  }
}

void Entity::SetHide(bool hidden) {
  if (hide_ != hidden) ForEach(true, [](Entity& entity) { entity.NoteMoved(); });
  hide_ = hidden;
  shown_to_collisions_ = false;
}

bool Entity::Hidden() const {
  for (const Entity* entity = this; entity; entity = entity->parent) {
    // The exemption covers an entity's own flag only; a hidden ancestor still hides it.
    if (entity->hide_ && !entity->shown_to_collisions_) return true;
  }
  return false;
}

}  // namespace veltrim
