/*
 * Casts picks into the scene and reports what was hit. A pick command returns the entity, and the
 * Picked functions then read the details from static state in Pick. They take no arguments, so
 * they must be read before another pick is made.
 */
#include "collision/world/pick.h"
#include "core/commands/command.h"
#include "core/scene/entity.h"

void EntityPickMode(Entity* ent, int pick_mode) { ent->EntityPickMode(pick_mode); }

Entity* CameraPick(Camera* cam, float x, float y) {
  return Guarded([&] { return Pick::CameraPick(cam, x, y); });
}

// The six floats are grouped into two vectors, (x, y, z) and (dx, dy, dz), and passed on
// unchanged; no end point is worked out here.
Entity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
  return Guarded([&] { return Pick::LinePick({{x, y, z}, {dx, dy, dz}}, radius); });
}

Entity* EntityPick(Entity* ent, float range) {
  return Guarded([&] { return Pick::EntityPick(ent, range); });
}

int EntityVisible(Entity* src, Entity* dest) {
  return Guarded([&] { return Pick::EntityVisible(src, dest); });
}

Entity* PickedEntity(void) { return Pick::PickedEntity(); }

float PickedX(void) { return Pick::PickedX(); }
float PickedY(void) { return Pick::PickedY(); }
float PickedZ(void) { return Pick::PickedZ(); }

float PickedNX(void) { return Pick::PickedNX(); }
float PickedNY(void) { return Pick::PickedNY(); }
float PickedNZ(void) { return Pick::PickedNZ(); }

float PickedTime(void) { return Pick::PickedTime(); }

Surface* PickedSurface(void) { return Pick::PickedSurface(); }

int PickedTriangle(void) { return Pick::PickedTriangle(); }
