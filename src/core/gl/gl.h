#pragma once

// The one header that brings in OpenGL.
#ifdef _WIN32
#include <glad/gl.h>
#else
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace veltrim::gl {

/// Looks up the functions that the system's library does not export. Needs a current context.
void LoadEntryPoints();

}  // namespace veltrim::gl
