#pragma once

#include "core/base/list.h"
#include "core/scene/collision_impact.h"

namespace veltrim {

class Camera;

/// Finds the nearest pickable entity along a segment of the world, in command space. A miss gives null.
class Pick {
 public:
  /// The entities that have a pick mode.
  static inline StaticList<Entity> ent_list;

  static Entity* PickMain(const Vector& from, const Vector& to, float radius);
  static Entity* LinePick(const Line& line, float radius) {
    return PickMain(line.origin, line.At(1), radius);
  }
  /// Window coordinates, y counting from the bottom.
  static Entity* CameraPick(const Camera* camera, float x, float y);
  static Entity* EntityPick(const Entity* entity, float range);
  /// Leaves the results of the last pick alone.
  static bool EntityVisible(const Entity* src, const Entity* dest);

  /// Of the last pick that hit anything.
  static const CollisionImpact& Picked() { return picked_; }
  /// Of the very last pick: null and 1 after a miss.
  static Entity* PickedEntity();
  static float PickedTime() { return missed_ ? 1 : picked_.time; }

 private:
  static inline CollisionImpact picked_;
  static inline bool missed_ = false;
};

}  // namespace veltrim
