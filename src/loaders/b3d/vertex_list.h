#pragma once

#include <vector>

#include "core/base/color.h"
#include "loaders/allowance.h"
#include "loaders/byte_reader.h"
#include "mesh/surface/geometry.h"

namespace veltrim::b3d {

/// One VRTS chunk. The triangles and weights that follow name its vertices by id.
class VertexList {
 public:
  void Read(ByteReader& in);

  int size() const { return static_cast<int>(vertices_.size()); }
  bool has_normals() const { return has_normals_; }
  /// Gives an empty geometry the vertices with these ids.
  void CopyTo(Geometry& geometry, const std::vector<int>& ids) const;

 private:
  struct B3dVertex {
    Vector position, normal;  // In GL space.
    Color color;
    float uvs[2][2] = {};
  };

  std::vector<B3dVertex> vertices_;
  bool has_normals_ = false;
};

/// The triangles of one surface, whose corners are places in `ids`.
struct Patch {
  std::vector<int> ids;
  std::vector<Corners> triangles;
};

/// Takes triangles that name vertices by id, and keeps the ids from the lowest to the highest that they use;
/// without any triangle, those of the whole list. Where that is too many for one surface, or more than
/// `unused_vertices` has left, only the ids in use are kept, in as many patches as it takes.
std::vector<Patch> TrimVerts(std::vector<Corners> triangles, int list_size, Allowance& unused_vertices);

}  // namespace veltrim::b3d
