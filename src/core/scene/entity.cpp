#include "core/scene/entity.h"

#include "core/scene/global.h"
#include "core/scene/pivot.h"

namespace veltrim {

void Entity::Enter(const char* kind_name, Entity* new_parent) {
  class_name = kind_name;
  JoinParent(new_parent);
  entity_list.PushBack(this, entity_link);
  UpdateMat();
}

void Entity::CopyNodeFrom(Entity& source, Entity* new_parent) {
  // Children go first: while this entity is outside the tree, even a copy into the source's own subtree ends.
  for (Entity* child : source.child_list) child->CopyEntity(this);
  JoinParent(new_parent);
  entity_list.PushBack(this, entity_link);

  mat = new_parent ? new_parent->mat * source.mat : source.mat;
  rotmat = source.rotmat;
  px = source.px, py = source.py, pz = source.pz;
  sx = source.sx, sy = source.sy, sz = source.sz;
  rx = source.rx, ry = source.ry, rz = source.rz;
  qw = source.qw, qx = source.qx, qy = source.qy, qz = source.qz;
  name = source.name;
  class_name = source.class_name;
  order = source.order;
}

void Entity::FreeEntity() {
  if (this == Global::root_ent) return;
  // Out of reach first: freeing a descendant, such as an emitter, may free further entities.
  ExpireWeakRefs();
  LeaveParent();
  while (Entity* child = child_list.front()) child->FreeEntity();
  while (Entity* child = detached_children_.front()) child->LeaveParent();
  delete this;
}

}  // namespace veltrim
