#include <cstdlib>

#include "core/scene/entity.h"
#include "core/scene/global.h"
#include "core/scene/pivot.h"

namespace veltrim {
namespace {

void VisitChildren(Entity& entity, void (*visit)(Entity*, Entity*), Entity* argument) {
  for (Entity* child : entity.child_list()) {
    visit(child, argument);
    if (!child->hide() && !child->child_list().empty()) VisitChildren(*child, visit, argument);
  }
}

}  // namespace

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
  for (Entity* child : child_list()) {
    if (child->name() == wanted_name) return child;
    if (Entity* found = child->FindChild(wanted_name)) return found;
  }
  return nullptr;
}

int Entity::CountAllChildren(int count) {
  for (Entity* child : child_list()) count = child->CountAllChildren(count + 1);
  return count;
}

Entity* Entity::GetChildFromAll(int number, int& counter, Entity* from) {
  for (Entity* child : (from ? from : this)->child_list()) {
    if (++counter == number) return child;
    if (Entity* found = GetChildFromAll(number, counter, child)) return found;
  }
  return nullptr;
}

Entity* Entity::NextAfterSubtree() const {
  for (const Entity* entity = this; entity != Global::root_ent;) {
    const Entity* holder = Pivot::OrRoot(entity->parent);
    if (Entity* sibling = holder->child_list().After(entity->sibling_link_)) return sibling;
    entity = holder;
  }
  return nullptr;
}

void Entity::UpdateAllEntities(void (*visit)(Entity*, Entity*), Entity* argument) {
  if (!Hidden()) VisitChildren(*this, visit, argument);
}

void Entity::SetHide(bool hidden) {
  if (hide_ != hidden) ForEach(true, [](Entity& entity) { entity.NoteMoved(); });
  hide_ = hidden;
  shown_to_collisions_ = false;
}

bool Entity::Hidden() const {
  for (const Entity* entity = this; entity; entity = entity->parent) {
    if (entity->hide_ && !entity->shown_to_collisions_) return true;
  }
  return false;
}

}  // namespace veltrim
