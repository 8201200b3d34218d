#pragma once

#include <cstdint>
#include <optional>

#include "core/base/matrix.h"
#include "core/gl/batch.h"
#include "core/gl/gl.h"

// Texture units, of which GL is told only what changed. Valid inside a DrawScope.
namespace veltrim::gl {

struct Sampling {
  GLint min_filter, mag_filter, wrap_s, wrap_t;

  bool operator==(const Sampling& s) const {
    return min_filter == s.min_filter && mag_filter == s.mag_filter && wrap_s == s.wrap_s &&
           wrap_t == s.wrap_t;
  }
};

/// How a unit's colour meets that of the units before it.
enum class Combine { kReplace, kDecal, kModulate, kAdd, kDot3, kModulateTwice };

/// Where coordinates come from when they are not read from an array.
enum class Generation { kNone, kObjectLinear, kSphere, kReflection, kNormal, kPointSprite };

/// The defaults are a unit that is switched off.
struct TextureUnit {
  GLenum target = GL_NONE;
  GLuint name = 0;
  std::optional<Sampling> sampling;  ///< None keeps what the texture has.
  Combine combine = Combine::kModulate;
  Generation generation = Generation::kNone;
  Array coordinates;
  std::optional<Matrix> matrix;  ///< None is the identity.
};

/// The units of one draw: Use each that it needs, then Finish to switch off all others.
class UnitSet {
 public:
  /// A unit that the context does not have is passed over.
  void Use(int index, const TextureUnit& unit);
  void Finish() const;

 private:
  std::uint32_t used_ = 0;
};

inline void NoTextures() { UnitSet().Finish(); }

void ActivateUnit(int index);

namespace detail {
void ForgetUnits();
void ReleaseUnits();
}  // namespace detail

}  // namespace veltrim::gl
