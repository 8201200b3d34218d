/*
 * Defines a pivot, an entity that adds only userdata, and the rule that a null parent stands for
 * the root, which creating and copying a pivot both follow.
 */
#pragma once

#include "core/base/userdata.h"
#include "core/scene/entity.h"
#include "core/scene/global.h"

namespace veltrim {

/// A place in the tree and nothing more.
class Pivot : public Entity, public HasUserdata<Pivot> {
 public:
  static Entity* OrRoot(Entity* parent) { return parent ? parent : Global::root_ent; }

  static Pivot* CreatePivot(Entity* parent) { return Create<Pivot>("Pivot", OrRoot(parent)).release(); }
  Entity* StartCopy() override { return new Pivot; }
  void FinishCopy(Entity& source, Entity* new_parent) override {
    Entity::FinishCopy(source, OrRoot(new_parent));
  }
};

}  // namespace veltrim
