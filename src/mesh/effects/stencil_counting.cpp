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
  // Raw: unknown to core/gl, and put back by EndStencilCounting and the caller.
  glClearStencil(resting_value);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, resting_value, kAllStencilBits);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // Through the record.
  gl::UseProgram(0);
  gl::NoTextures();
  gl::Lighting(false);
  gl::AlphaTest(false);
  gl::CullFace(true);
  gl::DepthTest(true);
}

void EndStencilCounting() {
  glCullFace(GL_BACK);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace veltrim
