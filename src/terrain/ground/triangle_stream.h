#pragma once

#include <vector>

#include "collision/geometry/box.h"
#include "collision/geometry/frustum.h"

namespace veltrim {

class Camera;
class Entity;
class Shader;

/// How much of something a camera sees.
enum class Sight { kNothing, kPart, kAll };

/// The triangles that one camera sees of one entity, in the entity's GL space. All streams share their
/// storage, so there is one at a time.
class TriangleStream {
 public:
  struct Vertex {
    Vector position, normal;
    float uv[2];
  };

  TriangleStream(const Camera& camera, const Entity& entity);

  const Vector& eye_position() const { return eye_position_; }
  /// Errs only towards kPart.
  Sight Sees(const Box& box) const;

  /// Anticlockwise from the front.
  void Add(const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
  }

  /// With the entity's matrix, brush and order. Inside a gl::DrawScope.
  void Draw(Shader* shader) const;

 private:
  const Entity& entity_;
  const Vector eye_position_;
  Plane planes_[Frustum::kSides];
  std::vector<Vertex>& vertices_;
};

}  // namespace veltrim
