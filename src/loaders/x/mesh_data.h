#pragma once

#include <vector>

#include "collision/geometry/transform.h"
#include "loaders/material_split.h"
#include "loaders/x/template_tree.h"

namespace veltrim::loadX {

/// What a Mesh template and its normals and texture coordinates hold.
struct MeshData {
  ModelObject object;  ///< Without groups.
  /// Face n made the triangles from entry n up to entry n + 1: one, two for a quad, or else none.
  std::vector<int> first_triangles{0};
  bool has_normals = false;

  int CountFaces() const { return static_cast<int>(first_triangles.size()) - 1; }
};

/// `placement` is in command space. A count that is larger than its list is cut down to it.
MeshData ReadMeshData(const Template& mesh, const Transform& placement);

}  // namespace veltrim::loadX
