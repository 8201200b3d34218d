#pragma once

#include <string>
#include <string_view>

#include "core/base/color.h"
#include "core/base/copy_on_write.h"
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

/// An appearance. Entities and surfaces each hold one, and painting them is assignment. What a draw reads for
/// every brush lies inline; the texture layers and the name, which most brushes never set, are shared by
/// copies until one of them sets its own.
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
  /// Makes the layers this brush's own, so that BrushTexture cannot fail for want of memory: call it before
  /// loading a texture that nothing would free if it did.
  void OwnLayers() { layers_.Edit(); }
  /// Null for an empty layer, a freed texture, or a layer that does not exist.
  Texture* GetBrushTexture(int index) const {
    return index >= 0 && index < kLayers ? layers_->textures[index].get() : nullptr;
  }
  /// The GL name of the chosen frame of a layer's texture, for 0 <= index < kLayers; stale once that is
  /// freed.
  GLuint LayerFrame(int index) const { return layers_->frames[index]; }

  const std::string& name() const { return layers_->name; }
  void SetName(std::string_view new_name) {
    if (!new_name.empty() || !name().empty()) layers_.Edit().name = new_name;
  }

  Color color() const { return {red, green, blue, alpha}; }

  bool AsksForBlending() const {
    if (alpha < 1 || blend == BlendMode::multiply || blend == BlendMode::add || (fx & Fx::force_blending))
      return true;
    if (layer_count == 0) return false;
    const Texture* base = GetBrushTexture(0);
    return base && base->Has(TextureFlag::alpha);
  }

  float red = 1, green = 1, blue = 1, alpha = 1;
  float shininess = 0;
  int blend = BlendMode::unset;
  int fx = 0;
  int layer_count = 0;  ///< One more than the highest layer ever set.

 private:
  struct Layers {
    WeakRef<Texture> textures[kLayers];
    GLuint frames[kLayers] = {};
    std::string name;
  };

  CopyOnWrite<Layers> layers_;
};

}  // namespace veltrim
