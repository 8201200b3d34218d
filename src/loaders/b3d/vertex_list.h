#pragma once

#include <vector>

#include "core/base/color.h"
#include "loaders/byte_reader.h"
#include "mesh/surface/geometry.h"

namespace veltrim::b3d {

/// The ids in a list of the vertices that a surface holds, in its order: a run of consecutive ids, which
/// takes no room, or each one listed.
class VertexIds {
 public:
  /// None, until some are appended.
  VertexIds() = default;
  static VertexIds Run(int first, int count) { return {first, count}; }

  void Append(int id) { listed_.push_back(id); }

  int size() const { return listed_.empty() ? run_ : static_cast<int>(listed_.size()); }
  int operator[](int place) const { return listed_.empty() ? first_ + place : listed_[place]; }
  /// One more than the highest, or 0 for none.
  int end() const;

 private:
  VertexIds(int first, int run) : first_(first), run_(run) {}

  int first_ = 0, run_ = 0;
  std::vector<int> listed_;
};

/// One VRTS chunk. The triangles and weights that follow name its vertices by id.
class VertexList {
 public:
  void Read(ByteReader& in);

  int size() const { return static_cast<int>(vertices_.size()); }
  bool has_normals() const { return has_normals_; }
  /// Gives an empty geometry the vertices with these ids.
  void CopyTo(Geometry& geometry, const VertexIds& ids) const;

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
  VertexIds ids;
  std::vector<Corners> triangles;
};

/// Takes triangles that name vertices by id, and keeps the ids from the lowest to the highest that they use;
/// without any triangle, those of the whole list. Where that is too many for one surface, or more than
/// `most_vertices` and more than three for each triangle, only the ids in use are kept, in as many patches as
/// it takes.
std::vector<Patch> TrimVerts(std::vector<Corners> triangles, int list_size, std::int64_t most_vertices);

}  // namespace veltrim::b3d
