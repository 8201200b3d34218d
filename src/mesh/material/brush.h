#pragma once

#include <string>

#include "core/base/color.h"
#include "core/base/userdata.h"
#include "core/base/weak_ref.h"
#include "mesh/material/texture.h"

namespace veltrim {

struct Fx {
  static constexpr int full_bright = 1, vertex_colors = 2, flat_shaded = 4, no_fog = 8, two_sided = 16,
                       force_blending = 32;
};

struct BlendMode {
  static constexpr int unset = 0, alpha = 1, multiply = 2, add = 3;
};

/// An appearance. Entities and surfaces each hold one, and painting them is assignment.
class Brush : public HasUserdata<Brush> {
 public:
  static constexpr int kLayers = 8;

  static Brush* CreateBrush(float red, float green, float blue);
  /// The scales go into the texture's matrix as they are, and reach every user of that texture.
  static Brush* LoadBrush(const std::string& file, int flags, float u_scale, float v_scale);
  Brush* Copy() const { return new Brush(*this); }
  void FreeBrush() { delete this; }

  /// Whether surfaces with these brushes may be merged. Names and frames are not compared.
  static bool CompareBrushes(const Brush* a, const Brush* b);

  void BrushColor(float r, float g, float b) { red = r, green = g, blue = b; }
  void BrushAlpha(float value) { alpha = value; }
  void BrushShininess(float value) { shininess = value; }
  void BrushBlend(int mode) { blend = mode; }
  void BrushFX(int bits) { fx = bits; }
  /// Does nothing for a null texture or a layer that does not exist.
  void BrushTexture(Texture* texture, int frame, int index);
  /// Null for an empty layer, a freed texture, or a layer that does not exist.
  Texture* GetBrushTexture(int index) const {
    return index >= 0 && index < kLayers ? textures[index].get() : nullptr;
  }

  Color color() const { return {red, green, blue, alpha}; }

  bool AsksForBlending() const {
    if (alpha < 1 || blend == BlendMode::multiply || blend == BlendMode::add || (fx & Fx::force_blending))
      return true;
    const Texture* base = textures[0].get();
    return base && base->Has(TextureFlag::alpha);
  }

  float red = 1, green = 1, blue = 1, alpha = 1;
  float shininess = 0;
  int blend = BlendMode::unset;
  int fx = 0;
  int layer_count = 0;  ///< One more than the highest layer ever set.
  WeakRef<Texture> textures[kLayers];
  GLuint layer_gl_ids[kLayers] = {};  ///< The chosen frame of each texture; stale once that is freed.
  std::string name;
};

}  // namespace veltrim
