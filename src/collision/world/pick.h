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

  /// Of the very last pick: null and 1 after a miss.
  static Entity* PickedEntity();
  static float PickedTime() { return picked_time; }
  /// Of the last pick that hit anything.
  static float PickedX() { return picked_x; }
  static float PickedY() { return picked_y; }
  static float PickedZ() { return picked_z; }
  static float PickedNX() { return picked_nx; }
  static float PickedNY() { return picked_ny; }
  static float PickedNZ() { return picked_nz; }
  static Surface* PickedSurface();
  static int PickedTriangle() { return picked_triangle; }

 private:
  static void Publish(const CollisionImpact& impact);

  static inline float picked_x = 0, picked_y = 0, picked_z = 0;
  static inline float picked_nx = 0, picked_ny = 0, picked_nz = 0;
  static inline float picked_time = 0;
  static inline WeakRef<Entity> picked_ent;
  static inline WeakRef<Surface> picked_surface;
  static inline int picked_triangle = 0;
  static inline WeakRef<Entity> surface_holder_;  // A repeat may keep the surface alive after it.
};

}  // namespace veltrim
