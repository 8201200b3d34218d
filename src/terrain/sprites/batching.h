#pragma once

#include <algorithm>
#include <limits>

#include "core/scene/camera.h"

// What sprite batches and particle batches have in common.
namespace veltrim {

/// Sprites with equal keys share a batch.
struct BatchKey {
  static BatchKey Of(const Entity& entity) {
    return {entity.brush.textures[0].get(), entity.brush.blend, entity.order};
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

/// A batch has no one place, so a blended one is sorted as if it stood at the world's origin. Its distance is
/// never 0, or for a camera at the origin it would pass for opaque, and what is behind it would cover it.
inline void EnlistBatch(Drawable& batch, int order, bool blended, const Camera& camera) {
  const float distance = std::max(Translation(camera.mat).LengthSquared(), std::numeric_limits<float>::min());
  Camera::render_list.Add(batch, order, blended ? distance : 0);
}

}  // namespace veltrim
