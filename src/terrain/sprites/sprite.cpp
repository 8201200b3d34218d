/*
 * Makes sprites, copies them and takes their settings. A new sprite starts from one quad common to
 * all and gets a surface of its own, whereas a copy shares the surface of its source. View, scale,
 * handle and roll are only stored and the entity noted as moved; texture coordinates and vertex
 * colours are written into the surface at once.
 */
#include "terrain/sprites/sprite.h"

#include "core/base/degrees.h"
#include "mesh/model/primitives.h"

namespace veltrim {
namespace {

/// Lives as long as any sprite does, so that an empty world holds no GL buffer.
std::shared_ptr<const Surface> PlainQuad() {
  static Immortal<std::weak_ptr<const Surface>> shared;
  // The weak pointer does not keep the quad alive; each sprite's plain_quad_ does. Once the last
  // of those is gone, the next sprite builds a new quad.
  if (auto quad = shared->lock()) return quad;

  const auto quad = Surface::Make();
  AddUnitSquare(*quad);
  *shared = quad;
  return quad;
}

}  // namespace

Owned<Sprite> Sprite::New(Entity* parent) {
  Owned<Sprite> sprite = Create<Sprite>("Sprite", parent);
  sprite->plain_quad_ = PlainQuad();
  sprite->surface_ = sprite->surfaces.emplace_back(sprite->plain_quad_->Copy()).get();
  sprite->NoteSurfacesChanged();
  sprite->surface_->shader = Global::ambient_shader;
  sprite->brush.fx = Fx::full_bright;
  return sprite;
}

Sprite* Sprite::LoadSprite(const std::string& file, int flags, Entity* parent) {
  Owned<Sprite> sprite = New(parent);
  sprite->brush.OwnLayers();
  sprite->EntityTexture(Texture::LoadTexture(file, flags), 0, 0, false);
  // Without alpha or a mask nothing cuts out the picture's outline, so it is added to what lies
  // behind, where black leaves no trace.
  if (!(flags & (TextureFlag::alpha | TextureFlag::masked))) sprite->EntityBlend(BlendMode::add, false);
  return sprite.release();
}

Entity* Sprite::StartCopy() { return new Sprite; }

void Sprite::FinishCopy(Entity& source_entity, Entity* new_parent) {
  // The node alone: a sprite shares its source's surfaces rather than copying them as a mesh does.
  Entity::FinishCopy(source_entity, new_parent);
  const Sprite& source = static_cast<Sprite&>(source_entity);
  static_cast<SpriteSettings&>(*this) = source;
  brush = source.brush;
  // From here on, SpriteTexCoords and SpriteVertexColor on either sprite show on both. Holding the
  // list also keeps the plain pointer surface_ valid if the source is freed first.
  surfaces = source.surfaces;
  NoteSurfacesChanged();
  surface_ = source.surface_;
  plain_quad_ = source.plain_quad_;
}

void Sprite::RotateSprite(float angle) {
  roll_angle = angle;
  roll_cos = cosdeg(roll_angle), roll_sin = sindeg(roll_angle);
  NoteMoved();
}

void Sprite::ScaleSprite(float x, float y) {
  sprite_scale_x = x, sprite_scale_y = y;
  NoteMoved();
}

void Sprite::HandleSprite(float x, float y) {
  handle_x = x, handle_y = y;
  NoteMoved();
}

void Sprite::SpriteViewMode(int mode) {
  view_mode = mode;
  NoteMoved();
}

void Sprite::SpriteRenderMode(int mode) {
  render_mode = mode;
  NoteMoved();
}

void Sprite::SpriteTexCoords(int x, int y, int width, int height, int tex_w, int tex_h, int set) {
  // Converts before dividing, as whole numbers would round down to 0. A frame at x = 32, 32 wide,
  // in a texture of 128 runs from 0.25 to 0.5. The texture's sizes must not be 0.
  const auto share = [](int pixels, int of) { return static_cast<float>(pixels) / static_cast<float>(of); };
  const float left = share(x, tex_w), right = share(x + width, tex_w);
  const float top = share(y, tex_h), bottom = share(y + height, tex_h);
  // The vertices go from bottom left through top left and top right to bottom right, and the
  // corners must be given in that order.
  surface_->VertexTexCoords(0, {left, bottom, 0}, set);
  surface_->VertexTexCoords(1, {left, top, 0}, set);
  surface_->VertexTexCoords(2, {right, top, 0}, set);
  surface_->VertexTexCoords(3, {right, bottom, 0}, set);
}

void Sprite::SpriteVertexColor(int vertex, float red, float green, float blue) {
  surface_->VertexColor(vertex, {red, green, blue, 1});
}

}  // namespace veltrim
