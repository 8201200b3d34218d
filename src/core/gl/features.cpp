/*
 * Asks the current context for its version, extensions and limits, and fills the global `features`
 * that other GL code branches on.
 */
#include "core/gl/features.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/gl/gl.h"

namespace veltrim::gl {
namespace {

/// Major and minor number; zeros when the text does not start with them.
std::pair<int, int> Version() {
  // Starts as zeros, which a null or unreadable text leaves in place; "2.1.0" gives {2, 1}.
  std::pair<int, int> version;
  if (const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION))) {
    std::sscanf(text, "%d.%d", &version.first, &version.second);
  }
  return version;
}

bool HasExtension(const char* name) {
  const auto* names = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return names && std::strstr(names, name);
}

// A query that GL rejects leaves the value at 0.
int Limit(GLenum limit) {
  GLint value = 0;
  glGetIntegerv(limit, &value);
  return value;
}

// The cap keeps unit numbers within the 32-entry table and the 32-bit masks of the texture units.
int UnitCount(GLenum limit) { return std::min(Limit(limit), kMaxTextureUnits); }

}  // namespace

void DetectFeatures() {
  // Pairs compare the major number first, so 2.0 passes the test for 1.5.
  features.buffers = Version() >= std::pair(1, 5);
  features.programs = Version() >= std::pair(2, 0);
  features.framebuffers =
      Version() >= std::pair(3, 0) || (features.programs && HasExtension("GL_ARB_framebuffer_object"));
  features.draw_buffers = features.framebuffers ? Limit(GL_MAX_DRAW_BUFFERS) : 0;
  features.largest_image = std::min(Limit(GL_MAX_TEXTURE_SIZE), Limit(GL_MAX_CUBE_MAP_TEXTURE_SIZE));
  features.largest_volume = Limit(GL_MAX_3D_TEXTURE_SIZE);
  features.fixed_units = UnitCount(GL_MAX_TEXTURE_UNITS);
  features.coordinate_units = UnitCount(features.programs ? GL_MAX_TEXTURE_COORDS : GL_MAX_TEXTURE_UNITS);
  features.image_units =
      UnitCount(features.programs ? GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS : GL_MAX_TEXTURE_UNITS);
}

}  // namespace veltrim::gl
