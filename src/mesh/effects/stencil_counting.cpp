#include "mesh/effects/stencil_counting.h"

#include "core/gl/state.h"
#include "core/gl/texture_units.h"

namespace veltrim {

int StencilBits() {
  GLint bits = 0;
  glGetIntegerv(GL_STENCIL_BITS, &bits);
  return bits;
}

void BeginStencilCounting(int resting_value) {
  glClearStencil(resting_value);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, resting_value, kAllStencilBits);
  WriteColor(false);
  gl::UseProgram(0);
  gl::NoTextures();
  gl::Lighting(false);
  gl::AlphaTest(false);
  gl::CullFace(true);
  gl::DepthTest(true);
}

}  // namespace veltrim
