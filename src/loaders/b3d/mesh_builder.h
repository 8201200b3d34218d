#pragma once

#include <vector>

#include "loaders/allowance.h"
#include "loaders/b3d/vertex_list.h"
#include "mesh/model/mesh.h"

namespace veltrim::b3d {

/// Fills the mesh of one MESH chunk from the chunks that come before the next. Whatever a short chunk can
/// make large is paid for from `memory`, and left undone once that has run out.
class MeshBuilder {
 public:
  MeshBuilder(Mesh& mesh, Allowance& memory) : mesh_(mesh), memory_(memory) {}

  Mesh& mesh() { return mesh_; }

  /// `paint` may be null.
  void AddSurface(const VertexList& list, Patch patch, const Brush* paint);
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
  Allowance& memory_;
  std::vector<VertexIds> ids_;  // For each surface, the ids of its vertices.
  int id_count_ = 0;            // One more than the highest of them.
  std::vector<VertexSkin> skin_by_id_;
  std::size_t smoothed_surfaces_ = 0;
};

}  // namespace veltrim::b3d
