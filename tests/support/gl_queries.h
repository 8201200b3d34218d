#pragma once

#include <vector>

#include "opengl.h"

inline GLint GlInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

std::vector<GLuint> LiveBuffers();
int CountGlTextures();
/// Textures, buffers, framebuffers, renderbuffers, programs and shader stages.
int CountGlObjects();
