/*
 * Creates brushes on the heap, compares them and fills their texture layers. A layer pairs a weak
 * reference to a texture with the GL name of one of its frames, and BrushTexture writes both
 * together so that they agree.
 */
#include "mesh/material/brush.h"

#include <algorithm>
#include <memory>

namespace veltrim {

Brush* Brush::CreateBrush(float red, float green, float blue) {
  auto brush = std::make_unique<Brush>();
  brush->BrushColor(red, green, blue);
  return brush.release();
}

Brush* Brush::LoadBrush(const std::string& file, int flags, float u_scale, float v_scale) {
  auto brush = std::make_unique<Brush>();
  brush->OwnLayers();
  Texture* texture = Texture::LoadTexture(file, flags);
  texture->u_scale = u_scale;
  texture->v_scale = v_scale;
  brush->BrushTexture(texture, 0, 0);
  return brush.release();
}

bool Brush::CompareBrushes(const Brush* a, const Brush* b) {
  if (!a || !b) return a == b;
  if (a->layer_count != b->layer_count || !(a->color() == b->color()) || a->shininess != b->shininess ||
      a->blend != b->blend || a->fx != b->fx)
    return false;
  // Goes through the weak references, so a freed texture compares equal to an empty layer.
  for (int index = 0; index < kLayers; ++index) {
    if (a->GetBrushTexture(index) != b->GetBrushTexture(index)) return false;
  }
  return true;
}

void Brush::BrushTexture(Texture* texture, int frame, int index) {
  if (!texture || index < 0 || index >= kLayers) return;
  Layers& layers = layers_.Edit();
  layers.textures[index] = texture;
  layers.frames[index] = texture->Frame(frame)->Get();
  // Never shrinks: setting layer 2 of a fresh brush gives 3, with layers 0 and 1 still empty.
  layer_count = std::max(layer_count, index + 1);
}

}  // namespace veltrim
