#pragma once

#include "core/base/list.h"
#include "core/base/userdata.h"
#include "core/scene/entity.h"

namespace veltrim {

/// Gives an entity the world matrix that four points span: its origin and the ends of its three axes. It
/// waits idle for the host to free it once any of the five entities is gone.
class RigidBody : public HasUserdata<RigidBody> {
 public:
  static inline StaticList<RigidBody> rigidBody_list;

  static RigidBody* CreateRigidBody(Entity* body, Entity* origin_pt, Entity* x_pt, Entity* y_pt,
                                    Entity* z_pt);
  void FreeRigidBody() { delete this; }

  /// One pass in the order of creation.
  static void Update();

 private:
  void FollowPoints() const;

  WeakRef<Entity> body, origin_pt, x_pt, y_pt, z_pt;
  ListLink<RigidBody> link_;
};

}  // namespace veltrim
