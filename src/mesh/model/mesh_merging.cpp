#include <algorithm>

#include "mesh/model/mesh.h"

namespace veltrim {
namespace {

/// A third texture coordinate is not carried over.
void Append(const Geometry& source, Geometry& dest) {
  const std::size_t first = dest.vertex_count;
  dest.ResizeVertices(dest.vertex_count + source.vertex_count);
  std::copy(source.positions.begin(), source.positions.end(), dest.positions.begin() + 3 * first);
  std::copy(source.normals.begin(), source.normals.end(), dest.normals.begin() + 3 * first);
  std::copy(source.colors.begin(), source.colors.end(), dest.colors.begin() + 4 * first);
  std::copy(source.uvs0.begin(), source.uvs0.end(), dest.uvs0.begin() + 2 * first);
  for (int vertex = 0; vertex < source.vertex_count; ++vertex) {
    std::copy_n(&source.uvs1[source.uvs1_components * vertex], 2,
                &dest.uvs1[dest.uvs1_components * (first + vertex)]);
  }
  source.ForEachTriangle([&](int, Corners corners) {
    for (int& vertex : corners) vertex += static_cast<int>(first);
    dest.AddTriangle(corners);
  });
}

}  // namespace

void Mesh::AddMesh(Mesh* dest) {
  // The copies keep the arrays as they are now, also where `dest` holds the same surfaces.
  std::vector<Surface> sources;
  sources.reserve(OwnSurfaces().size());
  for (const auto& surface : OwnSurfaces()) sources.push_back(*surface);
  for (const Surface& source : sources) dest->MergeSurface(source);
}

void Mesh::MergeSurface(const Surface& source) {
  if (source.CountVertices() == 0 && source.CountTriangles() == 0) return;
  const auto& candidates = OwnSurfaces();
  const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const auto& surface) {
    return Brush::CompareBrushes(&surface->brush, &source.brush) &&
           surface->CountVertices() + source.CountVertices() <= Geometry::kMaxVertices;
  });
  Surface& dest = found != candidates.end() ? **found : *CreateSurface(&source.brush);
  Append(source.geometry(), dest.Edit(Dirty::all));
}

}  // namespace veltrim
