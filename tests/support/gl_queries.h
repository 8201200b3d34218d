#pragma once

#include "opengl.h"

inline GLint GlInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

inline int CountGlTextures() {
  int count = 0;
  for (GLuint name = 1; name < 50000; ++name) count += glIsTexture(name);
  return count;
}
