#include "core/gl/features.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/gl/gl.h"

namespace veltrim::gl {
namespace {

/// Major and minor number; zeros when the text does not start with them.
std::pair<int, int> Version() {
  std::pair<int, int> version;
  if (const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION))) {
    std::sscanf(text, "%d.%d", &version.first, &version.second);
  }
  return version;
}

int UnitCount(GLenum limit) {
  GLint count = 0;
  glGetIntegerv(limit, &count);
  return std::min<int>(count, kMaxTextureUnits);
}

}  // namespace

void DetectFeatures() {
  features.buffers = Version() >= std::pair(1, 5);
  features.programs = Version() >= std::pair(2, 0);
  features.fixed_units = UnitCount(GL_MAX_TEXTURE_UNITS);
  features.coordinate_units = UnitCount(features.programs ? GL_MAX_TEXTURE_COORDS : GL_MAX_TEXTURE_UNITS);
  features.image_units =
      UnitCount(features.programs ? GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS : GL_MAX_TEXTURE_UNITS);
}

}  // namespace veltrim::gl
