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

/// A brush with a NaN in it equals no brush, and has no place in an order.
bool CanMerge(const Brush& brush) { return Brush::CompareBrushes(&brush, &brush); }

/// What CompareBrushes compares, as a key.
auto LookOf(const Brush& brush) {
  std::array<std::uintptr_t, Brush::kLayers> textures;
  for (int layer = 0; layer < Brush::kLayers; ++layer)
    textures[layer] = reinterpret_cast<std::uintptr_t>(brush.GetBrushTexture(layer));
  return std::tuple(brush.red, brush.green, brush.blue, brush.alpha, brush.shininess, brush.blend, brush.fx,
                    brush.layer_count, textures);
}
using Look = decltype(LookOf(Brush()));

Surface* FirstWithRoom(const std::vector<Surface*>& surfaces, int vertices) {
  for (Surface* surface : surfaces) {
    if (surface->CountVertices() + vertices <= Geometry::kMaxVertices) return surface;
  }
  return nullptr;
}

/// Each source goes into the first surface that has an equal brush and room, or else into a new one. The
/// sources are copies, which keep their arrays as they are also where `dest` holds the same surfaces.
void Merge(const std::vector<Surface>& sources, Mesh& dest) {
  // A model file may bring any number of brushes, too many to compare each with every other.
  std::map<Look, std::vector<Surface*>> by_look;
  for (const Surface& source : sources) {
    if (CanMerge(source.brush)) by_look.try_emplace(LookOf(source.brush));
  }
  const auto alike = [&](const Brush& brush) {
    const auto entry = CanMerge(brush) ? by_look.find(LookOf(brush)) : by_look.end();
    return entry != by_look.end() ? &entry->second : nullptr;
  };
  for (const auto& surface : dest.OwnSurfaces()) {
    if (auto* candidates = alike(surface->brush)) candidates->push_back(surface.get());
  }

  for (const Surface& source : sources) {
    if (source.CountVertices() == 0 && source.CountTriangles() == 0) continue;
    auto* candidates = alike(source.brush);
    Surface* target = candidates ? FirstWithRoom(*candidates, source.CountVertices()) : nullptr;
    if (!target) {
      target = dest.CreateSurface(&source.brush);
      if (candidates && dest.OwnsSurfaces()) candidates->push_back(target);
    }
    Append(source.geometry(), target->Edit(Dirty::all));
  }
}

/// Moves every mesh of the subtree into world space, and appends copies of its surfaces.
void Flatten(Entity& top, std::vector<Surface>& sources) {
  top.ForEach(true, [&](Entity& entity) {
    auto* mesh = dynamic_cast<Mesh*>(&entity);
    if (!mesh) return;
    mesh->TransformMesh(mesh->mat);
    for (const auto& surface : mesh->OwnSurfaces()) sources.push_back(*surface);
  });
}

}  // namespace

void Mesh::AddMesh(Mesh* dest) {
  std::vector<Surface> sources;
  sources.reserve(OwnSurfaces().size());
  for (const auto& surface : OwnSurfaces()) sources.push_back(*surface);
  Merge(sources, *dest);
}

void Mesh::CollapseAnimMesh(Mesh* target) {
  std::vector<Surface> sources;
  Flatten(*this, sources);
  Merge(sources, *target);
}

void Mesh::CollapseChildren(Entity& entity, Mesh* target) {
  std::vector<Surface> sources;
  for (Entity* child : entity.child_list()) Flatten(*child, sources);
  Merge(sources, *target);
}

}  // namespace veltrim
