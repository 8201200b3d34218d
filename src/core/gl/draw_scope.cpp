/*
 * Forgetting lets the next request for each piece of state through to GL, and the destructor
 * resets state through the same cached setters.
 */
#include "core/gl/draw_scope.h"

#include "core/gl/batch.h"
#include "core/gl/state.h"
#include "core/gl/texture_units.h"

namespace veltrim::gl {

void ForgetState() {
  detail::state = {};
  detail::ForgetArrays();
  detail::ForgetUnits();
}

DrawScope::~DrawScope() {
  if (!features.Detected()) return;
  detail::ReleaseUnits();
  detail::ReleaseArrays();
  UseProgram(DefaultProgramID);
  // Must follow ReleaseUnits, which can leave the texture matrix mode active.
  MatrixMode(GL_MODELVIEW);
  Lighting(true);
  CullFace(true);
  DepthTest(true);
  DepthMask(true);
  Blend(false);
  AlphaTest(false);
  Material({});
  CurrentColor({});
}

}  // namespace veltrim::gl
