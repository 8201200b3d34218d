/*
 * Measures a mesh's box lazily and keeps it until a shape stamp shows a later change. GetBounds
 * measures and stores through SetBounds, which also derives the cull radius; a box stored by
 * FixBounds is returned unmeasured while its flag stands.
 */
#include <algorithm>

#include "mesh/model/mesh.h"

namespace veltrim {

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
  // The global stamp is compared first: if no surface anywhere has changed since the last check,
  // the walk in ShapeStamp is skipped.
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
  // A negative radius is one that MeshCullRadius stored, and a new box must not replace it.
  if (!(cull_radius >= 0)) return;
  // The sphere around a cube of the longest side.
  const Vector size = box.Size();
  // A box of 2 x 4 x 2 gives half = 2 and a radius of sqrt(12), about 3.46.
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

}  // namespace veltrim
