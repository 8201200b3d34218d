#pragma once

#include "collision/geometry/box.h"

namespace veltrim {

/// Anything that can stand in a camera's render list: an entity, a sprite batch, one block of an octree.
class Drawable {
 public:
  virtual ~Drawable() = default;

  /// Where a blended one is sorted from the eye, in GL world space. It is asked once the camera's walk has
  /// ended and before anything is drawn, so what draws away from its entity's place answers DrawnCentre.
  virtual Vector SortPosition() const = 0;
  /// Draws for Global::camera_in_use, inside a gl::DrawScope.
  virtual void Render() {}
};

/// The sort position of whatever draws away from its entity's place, such as a batch or a fluid: the centre
/// of the box around what it draws this pass, and the origin when that is nothing.
inline Vector DrawnCentre(const Box& drawn) {
  return drawn.min_pt.x <= drawn.max_pt.x ? drawn.Centre() : Vector{};
}

}  // namespace veltrim
