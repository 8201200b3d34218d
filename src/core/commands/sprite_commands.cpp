/*
 * Creates or loads sprites and forwards their angle, scale, handle and modes. Only creation and
 * loading run under Guarded; the setters dereference the sprite directly. The view mode and render
 * mode are separate settings, passed on as plain integers.
 */
#include "core/commands/command.h"
#include "terrain/sprites/sprite.h"

Sprite* CreateSprite(Entity* parent) {
  return Guarded([&] { return Sprite::CreateSprite(parent); });
}

Sprite* LoadSprite(const char* file, int flags, Entity* parent) {
  return Guarded([&] { return Sprite::LoadSprite(file, flags, parent); });
}

void RotateSprite(Sprite* sprite, float angle) { sprite->RotateSprite(angle); }

void ScaleSprite(Sprite* sprite, float x_scale, float y_scale) { sprite->ScaleSprite(x_scale, y_scale); }

void HandleSprite(Sprite* sprite, float handle_x, float handle_y) {
  sprite->HandleSprite(handle_x, handle_y);
}

void SpriteViewMode(Sprite* sprite, int mode) { sprite->SpriteViewMode(mode); }

void SpriteRenderMode(Sprite* sprite, int mode) { sprite->SpriteRenderMode(mode); }

VELTRIM_USERDATA_COMMANDS(Sprite, Sprite)
