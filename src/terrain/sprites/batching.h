#pragma once

#include "core/scene/camera.h"

// What sprite batches and particle batches have in common.
namespace veltrim {

/// Sprites with equal keys share a batch.
struct BatchKey {
  static BatchKey Of(const Entity& entity) {
    return {entity.brush.GetBrushTexture(0), entity.brush.blend, entity.order};
  }

  bool operator==(const BatchKey& key) const {
    return texture == key.texture && blend == key.blend && order == key.order;
  }

  /// Has the texture's first frame.
  Brush ToBrush() const {
    Brush brush;
    brush.BrushTexture(texture, 0, 0);
    brush.blend = blend;
    return brush;
  }

  Texture* texture = nullptr;
  int blend = 0;
  int order = 0;
};

}  // namespace veltrim
