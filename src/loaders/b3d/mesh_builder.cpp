/*
 * Builds the surfaces of a mesh and brings bone weights, which the file gives by vertex id, to the
 * vertices of each surface. AddSurface notes the ids that a surface holds, StartAnimation sizes a
 * table with one skin for each id, AddWeight fills it, and Finish copies from it to the animated
 * surfaces. Weights that come before StartAnimation find an empty table and are dropped.
 */
#include "loaders/b3d/mesh_builder.h"

#include "mesh/model/bone.h"

namespace veltrim::b3d {

void MeshBuilder::AddSurface(const VertexList& list, Patch patch, const Brush* paint) {
  if (!memory_.Spend(MemoryCost::surface + MemoryCost::surface_vertex * patch.ids.size() +
                     MemoryCost::triangle * static_cast<std::int64_t>(patch.triangles.size())))
    return;
  Geometry& geometry = mesh_.CreateSurface(paint)->Edit(Dirty::all);
  list.CopyTo(geometry, patch.ids);
  geometry.indices.reserve(3 * patch.triangles.size());
  for (const Corners& corners : patch.triangles) geometry.AddTriangle(corners);
  // Has to come before the ids are moved away in the next line.
  id_count_ = std::max(id_count_, patch.ids.end());
  ids_.push_back(std::move(patch.ids));
}

void MeshBuilder::SmoothNormals() {
  while (smoothed_surfaces_ < mesh_.surfaces.size()) mesh_.surfaces[smoothed_surfaces_++]->UpdateNormals();
}

void MeshBuilder::StartAnimation(int last_frame) {
  std::int64_t posed_vertices = 0;
  for (std::size_t surface = mesh_.anim_surfaces().size(); surface < mesh_.surfaces.size(); ++surface)
    posed_vertices += mesh_.surfaces[surface]->CountVertices();
  // Only growth is paid for: the loop above starts after the surfaces that are animated already,
  // and the table never has more than `id_count_` entries.
  if (!memory_.Spend(MemoryCost::vertex * (id_count_ - skin_by_id_.size()) +
                     MemoryCost::posed_vertex * posed_vertices))
    return;
  skin_by_id_.resize(id_count_);
  mesh_.StartAnimation(AnimKind::bones, last_frame);
}

void MeshBuilder::AddWeight(int vertex_id, int bone_number, float weight) {
  if (vertex_id < 0 || vertex_id >= static_cast<int>(skin_by_id_.size())) return;
  auto& [ids, weights] = skin_by_id_[vertex_id];
  // Inserts from the light end, shifting lighter bones down. With weights 0.5, 0.3, 0.1, 0, a new
  // 0.4 passes 0.1 and 0.3 and stops at 0.5, which gives 0.5, 0.4, 0.3, 0.1.
  for (int slot = VertexSkin::kSlots - 1; slot >= 0 && weight > weights[slot]; --slot) {
    if (slot + 1 < VertexSkin::kSlots) ids[slot + 1] = ids[slot], weights[slot + 1] = weights[slot];
    ids[slot] = bone_number, weights[slot] = weight;
  }
}

void MeshBuilder::AddBone(int number, Bone& bone) {
  if (!memory_.Spend(MemoryCost::joint * (number - mesh_.bones().size()))) return;
  std::vector<Joint>& joints = mesh_.EditBones();
  // Numbers start at 1: with two joints present, bone 5 pays for three more and takes index 4, and
  // indices 2 and 3 stay gaps.
  joints.resize(number);
  joints.back().bone = &bone;
}

void MeshBuilder::Finish() {
  for (std::size_t surface = 0; surface < mesh_.anim_surfaces().size(); ++surface) {
    std::vector<VertexSkin> skin;
    const VertexIds& ids = ids_[surface];
    skin.reserve(ids.size());
    for (int place = 0; place < ids.size(); ++place) skin.push_back(skin_by_id_[ids[place]]);
    mesh_.EditAnimSurfaces()[surface].SetSkin(std::move(skin));
  }
}

}  // namespace veltrim::b3d
