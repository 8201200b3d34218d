/*
 * Adds and looks up a mesh's surfaces and, when the list changes, marks the bounds as stale and
 * drops the collision tree.
 */
#include "mesh/model/mesh.h"

namespace veltrim {

Surface* Mesh::CreateSurface(const Brush* paint) {
  Surface* surface = surfaces.emplace_back(Surface::Make()).get();
  if (paint) surface->PaintSurface(*paint);
  NoteSurfacesChanged();
  return surface;
}

Surface& Mesh::SurfaceWithRoom(Surface& surface, int vertices) {
  return surface.CountVertices() + vertices <= Geometry::kMaxVertices ? surface
                                                                      : *CreateSurface(&surface.brush);
}

void Mesh::NoteSurfacesChanged() {
  // kNotOwned must survive, or OwnSurfaces would hand shared surfaces to the operations on a whole
  // mesh.
  if (OwnsSurfaces()) surface_count = static_cast<int>(surfaces.size());
  bounds_dirty_ = true;
  known_to_surfaces_ = false;
  collision_tree_.reset();
  NoteMoved();
}

Surface* Mesh::GetSurface(int number) const {
  return number >= 1 && number <= static_cast<int>(surfaces.size()) ? surfaces[number - 1].get() : nullptr;
}

const SurfaceList& Mesh::OwnSurfaces() const {
  // Returned by reference, so the empty list must outlive the call.
  static const SurfaceList none;
  return OwnsSurfaces() ? surfaces : none;
}

}  // namespace veltrim
