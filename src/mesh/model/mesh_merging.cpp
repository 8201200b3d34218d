#include <algorithm>
#include <map>
#include <tuple>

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

using Surfaces = std::vector<std::shared_ptr<Surface>>;

/// Appends to the first candidate with an equal brush and room. Returns whether it took a new surface
/// instead.
bool MergeInto(Mesh& mesh, const Surfaces& candidates, const Surface& source) {
  if (source.CountVertices() == 0 && source.CountTriangles() == 0) return false;
  const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const auto& surface) {
    return Brush::CompareBrushes(&surface->brush, &source.brush) &&
           surface->CountVertices() + source.CountVertices() <= Geometry::kMaxVertices;
  });
  const bool is_new = found == candidates.end();
  Surface& dest = is_new ? *mesh.CreateSurface(&source.brush) : **found;
  Append(source.geometry(), dest.Edit(Dirty::all));
  return is_new;
}

/// A brush with a NaN in it equals no brush, and has no place in an order.
bool CanMerge(const Brush& brush) { return Brush::CompareBrushes(&brush, &brush); }

/// What CompareBrushes compares, as a key.
auto LookOf(const Brush& brush) {
  std::array<std::uintptr_t, Brush::kLayers> textures;
  for (int layer = 0; layer < Brush::kLayers; ++layer)
    textures[layer] = reinterpret_cast<std::uintptr_t>(brush.textures[layer].get());
  return std::tuple(brush.red, brush.green, brush.blue, brush.alpha, brush.shininess, brush.blend, brush.fx,
                    brush.layer_count, textures);
}
using Look = decltype(LookOf(Brush()));

}  // namespace

void Mesh::AddMesh(Mesh* dest) {
  // The copies keep the arrays as they are now, also where `dest` holds the same surfaces.
  std::vector<Surface> sources;
  sources.reserve(OwnSurfaces().size());
  for (const auto& surface : OwnSurfaces()) sources.push_back(*surface);
  for (const Surface& source : sources) dest->MergeSurface(source);
}

void Mesh::MergeSurface(const Surface& source) { MergeInto(*this, OwnSurfaces(), source); }

void Mesh::CollapseAnimMesh(Mesh* target) {
  // A file may bring any number of brushes, so each surface is compared only with those that look like it.
  std::map<Look, Surfaces> by_look;
  for (const auto& surface : target->OwnSurfaces()) {
    if (CanMerge(surface->brush)) by_look[LookOf(surface->brush)].push_back(surface);
  }
  Surfaces unmergeable;
  ForEach(true, [&](Entity& entity) {
    auto* mesh = dynamic_cast<Mesh*>(&entity);
    if (!mesh) return;
    mesh->TransformMesh(mesh->mat);
    for (const auto& source : mesh->OwnSurfaces()) {
      Surfaces& alike = CanMerge(source->brush) ? by_look[LookOf(source->brush)] : unmergeable;
      if (MergeInto(*target, alike, *source)) alike.push_back(target->surfaces.back());
      unmergeable.clear();
    }
  });
}

}  // namespace veltrim
