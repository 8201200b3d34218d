#include "loaders/b3d/mesh_builder.h"

#include "mesh/model/bone.h"

namespace veltrim::b3d {

void MeshBuilder::AddSurface(const VertexList& list, Patch patch, const Brush* paint) {
  if (!memory_.Spend(MemoryCost::surface)) return;
  Geometry& geometry = mesh_.CreateSurface(paint)->Edit(Dirty::all);
  list.CopyTo(geometry, patch.ids);
  geometry.indices.reserve(3 * patch.triangles.size());
  for (const Corners& corners : patch.triangles) geometry.AddTriangle(corners);
  for (const int id : patch.ids) id_count_ = std::max(id_count_, id + 1);
  ids_.push_back(std::move(patch.ids));
}

void MeshBuilder::SmoothNormals() {
  while (smoothed_surfaces_ < mesh_.surfaces.size()) mesh_.surfaces[smoothed_surfaces_++]->UpdateNormals();
}

void MeshBuilder::StartAnimation(int last_frame) {
  if (!memory_.Spend(MemoryCost::vertex * (id_count_ - skin_by_id_.size()))) return;
  skin_by_id_.resize(id_count_);
  mesh_.StartAnimation(AnimKind::bones, last_frame);
}

void MeshBuilder::AddWeight(int vertex_id, int bone_number, float weight) {
  if (vertex_id < 0 || vertex_id >= static_cast<int>(skin_by_id_.size())) return;
  auto& [ids, weights] = skin_by_id_[vertex_id];
  for (int slot = VertexSkin::kSlots - 1; slot >= 0 && weight > weights[slot]; --slot) {
    if (slot + 1 < VertexSkin::kSlots) ids[slot + 1] = ids[slot], weights[slot + 1] = weights[slot];
    ids[slot] = bone_number, weights[slot] = weight;
  }
}

void MeshBuilder::AddBone(int number, Bone& bone) {
  if (!memory_.Spend(MemoryCost::joint * (number - mesh_.bones().size()))) return;
  std::vector<Joint>& joints = mesh_.EditBones();
  joints.resize(number);
  joints.back().bone = &bone;
}

void MeshBuilder::Finish() {
  for (std::size_t surface = 0; surface < mesh_.anim_surfaces().size(); ++surface) {
    std::vector<VertexSkin> skin;
    skin.reserve(ids_[surface].size());
    for (const int id : ids_[surface]) skin.push_back(skin_by_id_[id]);
    mesh_.EditAnimSurfaces()[surface].SetSkin(std::move(skin));
  }
}

}  // namespace veltrim::b3d
