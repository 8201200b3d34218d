/*
 * Places, turns, scales and aims entities, taking numbers one by one or in arrays owned by the
 * host. Coordinates are packed into a Vector, and `global` is passed on where a command has it.
 * Nothing here runs under Guarded.
 */
#include "core/commands/command.h"
#include "core/scene/entity.h"

void PositionEntity(Entity* ent, float x, float y, float z, int global) {
  ent->PositionEntity({x, y, z}, global);
}

void PositionEntityVector(Entity* ent, const float* position, int global) {
  ent->PositionEntity(Vector::At(position), global);
}

void EntityPositionVector(Entity* ent, float* position, int global) {
  // Writes into the host's array, the reverse of PositionEntityVector.
  ent->EntityPosition(global).Store(position);
}

void MoveEntity(Entity* ent, float x, float y, float z) { ent->MoveEntity({x, y, z}); }

void TranslateEntity(Entity* ent, float x, float y, float z, int global) {
  ent->TranslateEntity({x, y, z}, global);
}

void RotateEntity(Entity* ent, float pitch, float yaw, float roll, int global) {
  ent->RotateEntity({pitch, yaw, roll}, global);
}

void TurnEntity(Entity* ent, float pitch, float yaw, float roll, int global) {
  // A null entity is ignored here; the other commands in this group dereference it unchecked.
  if (ent) ent->TurnEntity({pitch, yaw, roll}, global);
}

void ScaleEntity(Entity* ent, float x, float y, float z, int global) { ent->ScaleEntity({x, y, z}, global); }

void PointEntity(Entity* ent, Entity* target, float roll) { ent->PointEntity(target, roll); }

void AlignToVector(Entity* ent, float x, float y, float z, int axis, float rate) {
  ent->AlignToVector({x, y, z}, axis, rate);
}

void TransformEntity(Entity* ent, const float* matrix) { ent->TransformEntity(matrix); }

void EntityTransform(Entity* ent, float* matrix) { ent->EntityTransform(matrix); }

// Hands out a pointer, whereas EntityTransform is given the host's own array.
float* EntityMatrix(Entity* ent) { return ent->EntityMatrix(); }
