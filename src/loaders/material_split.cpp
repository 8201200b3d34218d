/*
 * Divides a model object into surfaces by material. FindUngrouped first cleans the groups and
 * collects the triangles that none of them names; those go to a base surface that shares the
 * object's vertices. AddGroup gives each group surfaces of its own, with vertices copied for every
 * triangle. The copies are taken from the object's vertices, so these are moved into the base
 * surface last.
 */
#include "loaders/material_split.h"

#include <algorithm>

namespace veltrim {
namespace {

// Rounded down, so that three vertices for each triangle still fit into one surface.
constexpr std::size_t kMostUnsharedTriangles = Geometry::kMaxVertices / 3;

bool HasTriangle(const ModelObject& object, int number) {
  if (number < 0 || number >= static_cast<int>(object.triangles.size())) return false;
  const auto [a, b, c] = object.triangles[number];
  return std::min({a, b, c}) >= 0 && std::max({a, b, c}) < object.vertices.vertex_count;
}

/// `dest` is empty, and the triangles exist.
void CopyUnshared(const ModelObject& object, const int* triangles, int count, Geometry& dest) {
  const Geometry& source = object.vertices;
  dest.ResizeVertices(3 * count);
  dest.indices.reserve(3 * count);
  // `copy` counts vertices and goes up by three in the inner loop, while `triangles` moves on by
  // one.
  for (int copy = 0; copy < 3 * count; ++triangles) {
    dest.AddTriangle({copy, copy + 1, copy + 2});
    for (const int vertex : object.triangles[*triangles]) {
      dest.SetPosition(copy, source.Position(vertex));
      dest.SetNormal(copy, source.Normal(vertex));
      std::copy_n(&source.uvs0[2 * vertex], 2, &dest.uvs0[2 * copy]);
      ++copy;
    }
  }
}

/// An empty group gets a surface too.
void AddGroup(const ModelObject& object, const MaterialGroup& group, Mesh& mesh) {
  std::size_t done = 0;
  // The body runs once even for no triangles, which is how an empty group gets its surface. A
  // group of one triangle more than the limit gets a second surface with just that one.
  do {
    const std::size_t count = std::min(group.triangles.size() - done, kMostUnsharedTriangles);
    CopyUnshared(object, group.triangles.data() + done, static_cast<int>(count),
                 mesh.CreateSurface(&group.brush)->Edit(Dirty::all));
    done += count;
  } while (done < group.triangles.size());
}

/// Rids the groups of numbers that name no triangle, and gives the triangles that are in none of them.
MaterialGroup FindUngrouped(ModelObject& object) {
  std::vector<char> grouped(object.triangles.size());
  for (MaterialGroup& group : object.groups) {
    std::vector<int>& numbers = group.triangles;
    const auto is_missing = [&](int number) { return !HasTriangle(object, number); };
    numbers.erase(std::remove_if(numbers.begin(), numbers.end(), is_missing), numbers.end());
    // Safe as an index only after the erase above. A triangle may be in several groups and is then
    // copied for each.
    for (const int number : numbers) grouped[number] = true;
  }
  MaterialGroup rest;
  for (int number = 0; number < static_cast<int>(grouped.size()); ++number) {
    // Triangles that name a missing vertex are left out here as well, so what is returned can be
    // used without another check.
    if (!grouped[number] && HasTriangle(object, number)) rest.triangles.push_back(number);
  }
  return rest;
}

}  // namespace

void SplitByMaterial(ModelObject object, Mesh& mesh) {
  const MaterialGroup rest = FindUngrouped(object);
  // Looks at the groups after the cleaning, so one that named only missing triangles counts as
  // empty.
  const bool any_grouped = std::any_of(object.groups.begin(), object.groups.end(),
                                       [](const MaterialGroup& group) { return !group.triangles.empty(); });
  Surface* base = nullptr;
  // With nothing grouped, the base is made even without triangles, so that the vertices are kept.
  if (!rest.triangles.empty() || !any_grouped) {
    if (object.vertices.vertex_count <= Geometry::kMaxVertices) {
      // Created before the groups' surfaces to come first in the mesh, but filled after them.
      base = mesh.CreateSurface();
    } else {
      // Too many vertices for one surface cannot be shared by it, so the rest is copied out like a
      // group, with a default brush.
      AddGroup(object, rest, mesh);
    }
  }
  for (const MaterialGroup& group : object.groups) AddGroup(object, group, mesh);
  if (!base) return;

  Geometry& geometry = base->Edit(Dirty::all);
  geometry = std::move(object.vertices);
  geometry.indices.reserve(3 * rest.triangles.size());
  for (const int number : rest.triangles) geometry.AddTriangle(object.triangles[number]);
}

}  // namespace veltrim
