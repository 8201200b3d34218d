/*
 * Prepares GL for the fixed-function renderer and holds two global drawing switches. Needs a
 * current GL context.
 */
#include "core/gl/features.h"
#include "core/gl/gl.h"
#include "core/scene/global.h"
#include "mesh/material/texture.h"

namespace veltrim {

void Global::Graphics() {
  // Entry points come first, because feature detection and the calls after it may go through them.
  gl::LoadEntryPoints();
  gl::DetectFeatures();
  if (!gl::features.buffers) vbo_enabled = false;

  // GL_LEQUAL lets a later pass over the same geometry draw at equal depth, which GL_LESS would
  // reject.
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  // Where the alpha test is enabled, alpha 0.5 passes and 0.49 is dropped.
  glAlphaFunc(GL_GEQUAL, 0.5f);
  glDepthMask(GL_TRUE);
  for (const GLenum capability :
       {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST, GL_NORMALIZE}) {
    glEnable(capability);
  }
  for (const GLenum array : {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY}) glEnableClientState(array);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, Color{0.5f, 0.5f, 0.5f, 1}.data());
  glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 0);

  Texture::AddTextureFilter("", TextureFlag::color | TextureFlag::mipmapped);
}

void Global::AntiAlias(bool on) { on ? glEnable(GL_MULTISAMPLE) : glDisable(GL_MULTISAMPLE); }

// Only front faces change; back faces keep their polygon mode.
void Global::Wireframe(bool on) { glPolygonMode(GL_FRONT, on ? GL_LINE : GL_FILL); }

}  // namespace veltrim
