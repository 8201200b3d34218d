#pragma once

#include <algorithm>

#include "core/base/matrix.h"
#include "core/gl/batch.h"
#include "core/gl/texture_units.h"
#include "mesh/material/brush.h"

namespace veltrim {

/// How a texture's flags and settings set up a unit for drawing `batch` under the view matrix `view`. A
/// batch without coordinates gets them from its positions or, when it is points, from each point's square.
gl::TextureUnit UnitFor(const Texture& texture, GLuint name, const gl::Batch& batch, const Matrix& view);

/// The textures of one draw: add each, then Finish. The last one added decides on the alpha test.
class Layers {
 public:
  Layers(const gl::Batch& batch, const Matrix& view) : batch_(batch), view_(view) {}

  void Add(int index, const Texture& texture, const gl::TextureUnit& unit);

  /// Layer `index` of the entity's brush, or else of the surface's, which may be null. Skips an empty one.
  void AddBrushLayer(int index, const Brush& entity, const Brush* surface);

  static int Count(const Brush& entity, const Brush* surface) {
    return std::max(entity.layer_count, surface ? surface->layer_count : 0);
  }

  void Finish() const;
  /// Leaves the other units as a host's function has set them, and the alpha test too if nothing was added.
  void FinishOverHostState() const;

 private:
  const gl::Batch& batch_;
  const Matrix& view_;
  gl::UnitSet units_;
  std::optional<bool> masked_;
};

}  // namespace veltrim
