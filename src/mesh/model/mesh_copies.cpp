#include "mesh/model/mesh.h"

namespace veltrim {

Mesh* Mesh::CopyMesh(Entity* new_parent) {
  Owned<Mesh> copy = New(new_parent);
  AddMesh(copy.get());
  return copy.release();
}

Mesh* Mesh::RepeatMesh(Entity* new_parent) {
  if (!BakeFrames()) return nullptr;
  GetBounds();
  Owned<Mesh> repeat = Create<Mesh>(class_name, new_parent);
  repeat->NameEntity(name());
  repeat->order = order;
  repeat->brush = brush;
  repeat->surfaces = surfaces;
  repeat->surface_count = kNotOwned;
  repeat->CopyCollisionSettingsFrom(*this);
  repeat->CopyBoundsFrom(*this);
  repeat->CopyAnimationFrom(*this);
  repeat->show_deformed = playback().anim_mode != AnimMode::stopped;
  return repeat.release();
}

Entity* Mesh::StartCopy() {
  // Measured once here, rather than once by each copy.
  GetBounds();
  return new Mesh;
}

void Mesh::FinishCopy(Entity& source_entity, Entity* new_parent) {
  Mesh& source = static_cast<Mesh&>(source_entity);
  // Listed before this copy joins, since it may join below the source. Until then the copies of its
  // descendants hang from it alone, and the source's subtree is as it was when the copy started.
  std::vector<Bone*> bones_below;
  if (!source.bones().empty()) CopyBonesList(source, bones_below);
  Entity::FinishCopy(source, new_parent);
  brush = source.brush;
  surfaces.reserve(source.surfaces.size());
  for (const auto& surface : source.surfaces) surfaces.push_back(surface->Copy());
  surface_count = source.surface_count;
  CopyBoundsFrom(source);
  CopyAnimationFrom(source);
  CopySkeletonFrom(source, bones_below);
  if (source.playback().anim_update) animate_list.PushBack(this, EditPlayback().animate_link);
}

}  // namespace veltrim
