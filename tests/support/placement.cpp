/*
 * Builds pivots in one call and gathers the library's one-number getters into vectors, which
 * AreNear can compare and print whole.
 */
#include "support/placement.h"

Pivot* PlacedPivot(Entity* parent, Triple position, Triple angles, Triple scale) {
  Pivot* pivot = CreatePivot(parent);
  PositionEntityVector(pivot, position.data(), kLocal);
  RotateEntity(pivot, angles[0], angles[1], angles[2], kLocal);
  ScaleEntity(pivot, scale[0], scale[1], scale[2], kLocal);
  return pivot;
}

std::vector<float> PositionOf(Entity* entity, int global) {
  return {EntityX(entity, global), EntityY(entity, global), EntityZ(entity, global)};
}

std::vector<float> AnglesOf(Entity* entity, int global) {
  return {EntityPitch(entity, global), EntityYaw(entity, global), EntityRoll(entity, global)};
}

std::vector<float> ScaleOf(Entity* entity, int global) {
  return {EntityScaleX(entity, global), EntityScaleY(entity, global), EntityScaleZ(entity, global)};
}

// Copies 16 floats. Both calls must return the same address, as together they form one iterator
// range.
std::vector<float> WorldMatrixOf(Entity* entity) { return {EntityMatrix(entity), EntityMatrix(entity) + 16}; }

// Takes no entity: it reads what the library's getters hold at that moment, so call it right after
// the transform in question.
std::vector<float> TFormed() { return {TFormedX(), TFormedY(), TFormedZ()}; }
