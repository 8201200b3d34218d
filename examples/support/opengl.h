// OpenGL 3.2 for a host's own drawing, on every target. Include it in place of <GL/gl.h>.
#pragma once

#ifdef _WIN32
#include <glad/gl.h>  // OpenHeadlessContext loads the entry points.
#else
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#endif
