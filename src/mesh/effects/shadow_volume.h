#pragma once

#include <array>
#include <vector>

#include "collision/geometry/vector.h"
#include "core/base/matrix.h"
#include "mesh/surface/geometry.h"

namespace veltrim {

class Mesh;

/// In GL space, with the corners in the order in which the host gave them.
struct ShadowTriangle {
  std::size_t surface;
  Corners vertices;
  std::array<Vector, 3> local_corners, world_corners;
  std::array<int, 3> neighbour_ids;
  bool faces_away;  ///< Its back is away from the light: it is lit, and no part of the volume.
};

/// The closed volume behind the unlit triangles of a shape.
class ShadowVolume {
 public:
  /// Records the triangles that the shape has now, with their neighbours.
  void Init(const Mesh& shape);
  /// Takes the corners from the present pose. One whose vertex is gone stays where it was.
  void UpdateAnim(const Mesh& shape);
  /// `light` is in GL world space. Each corner is drawn out by `length` times its distance from the light.
  void Build(const Matrix& world, const Vector& light, float length);
  /// Under the view matrix, with GL's state as it is.
  void Draw() const;

 private:
  void Extrude(const ShadowTriangle& triangle, const Vector& light, float length);
  void AddTriangle(const Vector& a, const Vector& b, const Vector& c);

  std::vector<ShadowTriangle> shadow_tris_;
  std::vector<Vector> vertices_;  // Three a triangle, in GL world space.
};

}  // namespace veltrim
