#pragma once

#include <vector>

#include "loaders/b3d/chunks.h"
#include "loaders/b3d/materials.h"
#include "loaders/b3d/vertex_list.h"
#include "mesh/model/mesh.h"

namespace veltrim::b3d {

/// Fills the mesh of one MESH chunk from the chunks that come before the next. Whatever takes room for each
/// vertex is paid for from `vertices`, and left undone once that has run out.
class MeshBuilder {
 public:
  MeshBuilder(Mesh& mesh, Allowance& vertices) : mesh_(mesh), vertices_(vertices) {}

  Mesh& mesh() { return mesh_; }

  /// One surface, or more where 16 bits cannot number the vertices. `paint` may be null.
  void AddSurfaces(const VertexList& list, std::vector<Corners> triangles, const Brush* paint);
  /// Gives smooth normals to all the surfaces so far.
  void SmoothNormals();

  /// Weights reach only the surfaces that were there when this was last called.
  void StartAnimation(int last_frame);
  /// A vertex keeps its four heaviest bones, and of equal ones the earlier.
  void AddWeight(int vertex_id, int bone_number, float weight);
  /// Bones are numbered through the whole file, so those of other meshes leave gaps.
  void AddBone(int number, Bone& bone);
  /// Hands the weights to the surfaces.
  void Finish();

 private:
  Mesh& mesh_;
  Allowance& vertices_;
  std::vector<std::vector<int>> ids_;  // For each surface, the ids of its vertices.
  int id_count_ = 0;                   // One more than the highest of them.
  std::vector<VertexSkin> skin_by_id_;
  std::size_t smoothed_surfaces_ = 0;
};

}  // namespace veltrim::b3d
