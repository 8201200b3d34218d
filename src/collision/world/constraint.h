#pragma once

#include "core/base/list.h"
#include "core/base/userdata.h"
#include "core/scene/entity.h"

namespace veltrim {

/// Draws two entities towards a rest distance. It writes only the translations of their world matrices, and
/// waits idle for the host to free it once either entity is gone.
class Constraint : public HasUserdata<Constraint> {
 public:
  static inline StaticList<Constraint> constraint_list;

  static Constraint* CreateConstraint(Entity* ent1, Entity* ent2, float length);
  void FreeConstraint() { delete this; }

  /// One pass in the order of creation, in which each constraint sees the moves of those before it.
  static void Update();

 private:
  void Relax() const;

  WeakRef<Entity> ent1, ent2;
  float length_sq = 0;
  ListLink<Constraint> link_;
};

}  // namespace veltrim
