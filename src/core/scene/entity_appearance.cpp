/*
 * Writes brush values and draw order to one entity or, with `recursive`, to its whole subtree
 * through ForEach, hidden descendants included. Each is a one-time write: nothing here keeps the
 * value for children that join later.
 */
#include "core/scene/entity.h"

namespace veltrim {

void Entity::EntityColor(float red, float green, float blue, bool recursive) {
  ForEach(recursive, [&](Entity& entity) { entity.brush.BrushColor(red, green, blue); });
}

void Entity::EntityColor(float red, float green, float blue, float alpha, bool recursive) {
  // Two walks, so the colour has reached the whole subtree before any alpha changes.
  EntityColor(red, green, blue, recursive);
  EntityAlpha(alpha, recursive);
}

void Entity::EntityRed(float red, bool recursive) {
  ForEach(recursive, [&](Entity& entity) { entity.brush.red = red; });
}

void Entity::EntityGreen(float green, bool recursive) {
  ForEach(recursive, [&](Entity& entity) { entity.brush.green = green; });
}

void Entity::EntityBlue(float blue, bool recursive) {
  ForEach(recursive, [&](Entity& entity) { entity.brush.blue = blue; });
}

void Entity::EntityAlpha(float alpha, bool recursive) {
  ForEach(recursive, [&](Entity& entity) { entity.brush.alpha = alpha; });
}

void Entity::EntityShininess(float shininess, bool recursive) {
  ForEach(recursive, [&](Entity& entity) { entity.brush.shininess = shininess; });
}

void Entity::EntityFX(int fx, bool recursive) {
  ForEach(recursive, [&](Entity& entity) { entity.brush.fx = fx; });
}

void Entity::EntityBlend(int blend, bool recursive) {
  // Goes through the virtual SetBlend, not straight to the brush, so that a kind can answer a new
  // blend in its own way.
  ForEach(recursive, [&](Entity& entity) { entity.SetBlend(blend); });
}

void Entity::EntityTexture(Texture* texture, int frame, int index, bool recursive) {
  ForEach(recursive, [&](Entity& entity) { entity.brush.BrushTexture(texture, frame, index); });
}

void Entity::EntityOrder(int new_order, bool recursive) {
  // The order belongs to the entity, not its brush, so PaintEntity leaves it alone.
  ForEach(recursive, [&](Entity& entity) { entity.order = new_order; });
}

}  // namespace veltrim
