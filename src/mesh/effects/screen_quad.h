#pragma once

#include "core/base/color.h"
#include "core/gl/batch.h"

namespace veltrim {

/// A quad over the whole viewport. While one exists, the matrices show it, and lighting, fog, blending and
/// the depth and alpha tests start out off. Textures and the program are the caller's. Inside a
/// gl::DrawScope.
class ScreenQuad {
 public:
  explicit ScreenQuad(const Color& color);
  ~ScreenQuad();
  ScreenQuad(const ScreenQuad&) = delete;
  ScreenQuad& operator=(const ScreenQuad&) = delete;

  /// Texture coordinates under which a picture that GL has rendered stays upright.
  static gl::Array Coordinates();

  void BlendByAlpha() const;
  void Draw() const;
};

}  // namespace veltrim
