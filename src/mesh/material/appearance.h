#pragma once

#include "core/base/color.h"
#include "mesh/material/brush.h"

namespace veltrim {

/// What the brushes of one draw come to, textures apart.
struct Appearance {
  /// For a kind that has no surface brush.
  static Appearance Of(const Brush& brush, int order) {
    return {brush.color(), brush.shininess, brush.blend, brush.fx, brush.AsksForBlending(), order == 0};
  }

  /// Takes in a surface's brush. Blending is left as it is, since a mesh decides that across its surfaces.
  Appearance With(const Brush& surface) const {
    Appearance merged = *this;
    merged.color = {color.red * surface.red, color.green * surface.green, color.blue * surface.blue,
                    color.alpha * surface.alpha};
    // A surface's shininess alone counts squared; scenes have been tuned to that.
    if (shininess == 0) merged.shininess = surface.shininess;
    if (surface.shininess != 0) merged.shininess *= surface.shininess;
    if (blend == BlendMode::unset) merged.blend = surface.blend;
    merged.fx |= surface.fx;
    return merged;
  }

  bool Has(int effect) const { return (fx & effect) != 0; }

  Color color;
  float shininess = 0;
  int blend = BlendMode::unset;
  int fx = 0;
  bool blended = false;
  bool depth_tested = true;
};

/// Sets blending, depth, fog, culling, shading and material. `ambient` and `fog` are the scene's. Where no
/// program will draw, and for vertices that bring their own colours, the material comes through colour
/// material from the current colour, which is then the brush's.
void ApplyAppearance(const Appearance& appearance, const Color& ambient, bool fog, bool fixed_pipeline);

}  // namespace veltrim
