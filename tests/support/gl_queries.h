#pragma once

#include "opengl.h"

inline GLint GlInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

/// GL cannot list its names, but none lies far beyond a new one.
inline int CountGlTextures() {
  GLuint unused;
  glGenTextures(1, &unused);
  glDeleteTextures(1, &unused);
  int count = 0;
  for (GLuint name = 1; name < unused + 10'000; ++name) count += glIsTexture(name);
  return count;
}
