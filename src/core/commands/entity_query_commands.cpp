/*
 * Exposes an entity's transform to the host as free functions, along with distances, angles and
 * conversions between coordinate spaces. Most forward straight to the entity, which must not be
 * null because it is dereferenced unchecked. The TForm commands work differently: they return
 * nothing, and the converted value is read back one component at a time through TFormedX, TFormedY
 * and TFormedZ.
 */
#include "core/base/degrees.h"
#include "core/commands/command.h"
#include "core/scene/entity.h"

float EntityX(Entity* ent, int global) { return ent->EntityX(global); }

float EntityY(Entity* ent, int global) { return ent->EntityY(global); }

float EntityZ(Entity* ent, int global) { return ent->EntityZ(global); }

float EntityPitch(Entity* ent, int global) { return ent->EntityPitch(global); }

float EntityYaw(Entity* ent, int global) { return ent->EntityYaw(global); }

float EntityRoll(Entity* ent, int global) { return ent->EntityRoll(global); }

float EntityScaleX(Entity* ent, int global) { return ent->EntityScaleX(global); }

float EntityScaleY(Entity* ent, int global) { return ent->EntityScaleY(global); }

float EntityScaleZ(Entity* ent, int global) { return ent->EntityScaleZ(global); }

float EntityDistance(Entity* ent, Entity* other) { return ent->EntityDistance(other); }

float DeltaPitch(Entity* ent, Entity* target) { return ent->DeltaPitch(target); }

float DeltaYaw(Entity* ent, Entity* target) { return ent->DeltaYaw(target); }

float VectorPitch(float x, float y, float z) { return DirectionPitch(x, y, z); }

// The y component is accepted but unused, since yaw depends on x and z alone: (1, 0, 1) and (1, 5,
// 1) give the same angle.
float VectorYaw(float x, float, float z) { return DirectionYaw(x, z); }

// The result is shared static state on Entity, not tied to a caller, so read it before another
// transform is made.
void TFormPoint(float x, float y, float z, Entity* src, Entity* dest) {
  Entity::TFormPoint({x, y, z}, src, dest);
}

void TFormVector(float x, float y, float z, Entity* src, Entity* dest) {
  Entity::TFormVector({x, y, z}, src, dest);
}

void TFormNormal(float x, float y, float z, Entity* src, Entity* dest) {
  Entity::TFormNormal({x, y, z}, src, dest);
}

float TFormedX(void) { return Entity::TFormedX(); }

float TFormedY(void) { return Entity::TFormedY(); }

float TFormedZ(void) { return Entity::TFormedZ(); }
