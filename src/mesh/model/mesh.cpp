#include "mesh/model/mesh.h"

#include <algorithm>

namespace veltrim {

Surface* Mesh::CreateSurface(const Brush* paint) {
  Surface* surface = surfaces.emplace_back(std::make_shared<Surface>()).get();
  if (paint) surface->PaintSurface(*paint);
  NoteSurfacesChanged();
  return surface;
}

Surface& Mesh::SurfaceWithRoom(Surface& surface, int vertices) {
  return surface.CountVertices() + vertices <= Geometry::kMaxVertices ? surface
                                                                      : *CreateSurface(&surface.brush);
}

void Mesh::NoteSurfacesChanged() {
  if (OwnsSurfaces()) surface_count = static_cast<int>(surfaces.size());
  bounds_dirty_ = true;
  known_to_surfaces_ = false;
  collision_tree_.reset();
  NoteMoved();
}

Surface* Mesh::GetSurface(int number) const {
  return number >= 1 && number <= static_cast<int>(surfaces.size()) ? surfaces[number - 1].get() : nullptr;
}

const std::vector<std::shared_ptr<Surface>>& Mesh::OwnSurfaces() const {
  static const std::vector<std::shared_ptr<Surface>> none;
  return OwnsSurfaces() ? surfaces : none;
}

std::uint64_t Mesh::ShapeStamp() const {
  std::uint64_t newest = 0;
  for (const auto& surface : surfaces) newest = std::max(newest, surface->shape_stamp());
  return newest;
}

Box Mesh::GetBounds() {
  if (bounds_fixed_) return StoredBounds();
  if (!known_to_surfaces_) {
    for (const auto& surface : surfaces) surface->AddDependent(*this);
    known_to_surfaces_ = true;
  }
  if (bounds_dirty_ ||
      (bounds_checked_at_ != Surface::latest_shape_stamp() && ShapeStamp() > bounds_checked_at_)) {
    Box box{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
    for (const auto& surface : surfaces) surface->geometry().GrowBounds(box);
    SetBounds(box);
  }
  bounds_checked_at_ = Surface::latest_shape_stamp();
  return StoredBounds();
}

void Mesh::FixBounds(const Box& box) {
  SetBounds(box);
  bounds_fixed_ = true;
  NoteMoved();
}

void Mesh::SetBounds(const Box& box) {
  box.min_pt.Store(min_x, min_y, min_z);
  box.max_pt.Store(max_x, max_y, max_z);
  bounds_dirty_ = false;
  if (!(cull_radius >= 0)) return;
  // The sphere around a cube of the longest side.
  const Vector size = box.Size();
  const float half = std::max({size.x, size.y, size.z}) / 2;
  cull_radius = std::sqrt(3 * (half * half));
}

void Mesh::MeshCullRadius(float radius) {
  cull_radius = -radius;
  NoteMoved();
}

void Mesh::CopyBoundsFrom(const Mesh& source) {
  min_x = source.min_x, min_y = source.min_y, min_z = source.min_z;
  max_x = source.max_x, max_y = source.max_y, max_z = source.max_z;
  bounds_dirty_ = source.bounds_dirty_;
  bounds_fixed_ = source.bounds_fixed_;
  bounds_checked_at_ = source.bounds_checked_at_;
}

Mesh* Mesh::CopyMesh(Entity* new_parent) {
  Owned<Mesh> copy = New(new_parent);
  AddMesh(copy.get());
  return copy.release();
}

Mesh* Mesh::RepeatMesh(Entity* new_parent) {
  if (!BakeFrames()) return nullptr;
  GetBounds();
  Owned<Mesh> repeat = Create<Mesh>(class_name, new_parent);
  repeat->name = name;
  repeat->order = order;
  repeat->brush = brush;
  repeat->surfaces = surfaces;
  repeat->surface_count = kNotOwned;
  repeat->CopyCollisionSettingsFrom(*this);
  repeat->CopyBoundsFrom(*this);
  repeat->CopyAnimationFrom(*this);
  repeat->show_deformed = anim_mode != AnimMode::stopped;
  return repeat.release();
}

Entity* Mesh::CopyEntity(Entity* new_parent) {
  // Measured once here, rather than once by each copy.
  GetBounds();
  // Listed before the copy exists, since that may be put below this mesh.
  std::vector<Bone*> bones_below;
  if (!bones.empty()) CopyBonesList(*this, bones_below);
  Owned<Mesh> copy = CopyAs<Mesh>(new_parent);
  copy->brush = brush;
  copy->surfaces.reserve(surfaces.size());
  for (const auto& surface : surfaces) copy->surfaces.push_back(surface->Copy());
  copy->surface_count = surface_count;
  copy->CopyBoundsFrom(*this);
  copy->CopyAnimationFrom(*this);
  copy->CopySkeletonFrom(*this, bones_below);
  if (anim_update) animate_list.PushBack(copy.get(), copy->animate_link);
  return copy.release();
}

}  // namespace veltrim
