#pragma once

namespace veltrim {

/// Anything that can stand in a camera's render list: an entity, a sprite batch, one block of an octree.
class Drawable {
 public:
  virtual ~Drawable() = default;

  /// Draws for Global::camera_in_use, inside a gl::DrawScope.
  virtual void Render() {}
};

}  // namespace veltrim
