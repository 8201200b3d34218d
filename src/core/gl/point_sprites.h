#pragma once

#include "core/gl/features.h"
#include "core/gl/gl.h"

namespace veltrim::gl {

/// While it lives, points are squares of `size` pixels divided by their distance from the eye. Afterwards
/// they are single pixels again. Before GL 2.0 a texture cannot be spread over them.
class PointSprites {
 public:
  explicit PointSprites(float size) {
    constexpr GLfloat kByDistance[] = {0, 0, 1};
    Set(size, kByDistance);
    if (features.programs) glEnable(GL_POINT_SPRITE);
  }
  ~PointSprites() {
    constexpr GLfloat kConstant[] = {1, 0, 0};
    Set(1, kConstant);
    if (features.programs) glDisable(GL_POINT_SPRITE);
  }
  PointSprites(const PointSprites&) = delete;
  PointSprites& operator=(const PointSprites&) = delete;

 private:
  static void Set(float size, const GLfloat* attenuation) {
    glPointSize(size);
    glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION, attenuation);
  }
};

}  // namespace veltrim::gl
