/*
 * Draws a unit square over the viewport with fixed-function matrices. The constructor pushes both
 * matrix stacks and the destructor pops them, so pushes made in between must be balanced.
 */
#include "mesh/effects/screen_quad.h"

#include "core/gl/state.h"
#include "core/scene/global.h"

namespace veltrim {
namespace {

// From the top left.
constexpr float kCorners[] = {0, 0, 0, 1, 1, 1, 1, 0};
// Pairs with kCorners entry by entry: the top left corner (0, 0) reads (0, 1), the top row of a
// rendered picture.
constexpr float kCoordinates[] = {0, 1, 0, 0, 1, 0, 1, 1};

}  // namespace

ScreenQuad::ScreenQuad(const Color& color) {
  for (const GLenum matrix : {GL_PROJECTION, GL_MODELVIEW}) {
    gl::MatrixMode(matrix);
    glPushMatrix();
    glLoadIdentity();
  }
  // Lands on the modelview matrix, selected last by the loop. Y runs downwards from 0 to 1.
  glOrtho(0, 1, 1, 0, 0, 1);
  gl::Lighting(false);
  gl::Fog(false);
  gl::Blend(false);
  gl::DepthTest(false);
  gl::AlphaTest(false);
  gl::Material(color);
  gl::CurrentColor(color);
}

ScreenQuad::~ScreenQuad() {
  for (const GLenum matrix : {GL_PROJECTION, GL_MODELVIEW}) {
    gl::MatrixMode(matrix);
    glPopMatrix();
  }
  gl::Fog(Global::fog_enabled);
}

gl::Array ScreenQuad::Coordinates() { return gl::Array::InMemory(kCoordinates, 2); }

void ScreenQuad::BlendByAlpha() const {
  gl::Blend(true);
  gl::BlendFunction(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void ScreenQuad::Draw() const {
  gl::Batch batch;
  batch.positions = gl::Array::InMemory(kCorners, 2);
  batch.vertex_count = 4;
  batch.mode = GL_TRIANGLE_FAN;
  gl::DrawBatch(batch, false);
}

}  // namespace veltrim
