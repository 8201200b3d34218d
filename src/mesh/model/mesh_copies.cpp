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

Entity* Mesh::CopyEntity(Entity* new_parent) {
  // Measured once here, rather than once by each copy.
  GetBounds();
  // Listed before the copy exists, since that may be put below this mesh.
  std::vector<Bone*> bones_below;
  if (!bones().empty()) CopyBonesList(*this, bones_below);
  Owned<Mesh> copy = CopyAs<Mesh>(new_parent);
  copy->brush = brush;
  copy->surfaces.reserve(surfaces.size());
  for (const auto& surface : surfaces) copy->surfaces.push_back(surface->Copy());
  copy->surface_count = surface_count;
  copy->CopyBoundsFrom(*this);
  copy->CopyAnimationFrom(*this);
  copy->CopySkeletonFrom(*this, bones_below);
  if (playback().anim_update) animate_list.PushBack(copy.get(), copy->EditPlayback().animate_link);
  return copy.release();
}

}  // namespace veltrim
