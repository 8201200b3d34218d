#pragma once

#include "core/base/matrix.h"
#include "core/gl/batch.h"
#include "mesh/material/appearance.h"
#include "mesh/material/brush.h"

namespace veltrim {

class Shader;

/// One batch with all that decides how it looks.
struct DrawCall {
  const gl::Batch& batch;
  /// From the batch's space to GL world space.
  const Matrix& model;
  /// Vertex colours only where the batch has them.
  Appearance appearance;
  /// The two are read for their texture layers alone.
  const Brush& entity_brush;
  const Brush* surface_brush = nullptr;
  Shader* shader = nullptr;
};

/// Draws for Global::camera_in_use, setting all the state that the result depends on. Every kind of entity
/// draws through here. Inside a gl::DrawScope.
void Draw(const DrawCall& call);

}  // namespace veltrim
