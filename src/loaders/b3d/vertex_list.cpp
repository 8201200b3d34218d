/*
 * Reads the vertices of a B3D mesh and cuts its triangles into patches that each fit one surface.
 * TrimVerts either keeps a run of consecutive ids or has SplitIntoPatches list the ids in use, and
 * in both cases rewrites the corners from ids to places in the patch. CopyTo then fetches the
 * vertices in the order of those places, so the ids and corners of a patch belong together.
 */
#include "loaders/b3d/vertex_list.h"

#include <algorithm>
#include <map>

#include "loaders/b3d/chunks.h"

namespace veltrim::b3d {
namespace {

constexpr int kWithNormals = 1, kWithColors = 2;

std::vector<Patch> SplitIntoPatches(const std::vector<Corners>& triangles) {
  std::vector<Patch> patches(1);
  std::map<int, int> place_of;
  for (Corners corners : triangles) {
    // Counts all three corners as new, even if some are shared, so a triangle is never spread over
    // two patches and no patch goes over the limit.
    if (place_of.size() + corners.size() > Geometry::kMaxVertices) {
      patches.emplace_back();
      place_of.clear();
    }
    Patch& patch = patches.back();
    for (int& corner : corners) {
      // The next free place is the number of ids so far: corners 7, 9, 7 in a fresh patch become
      // 0, 1, 0, and the ids are 7, 9.
      const auto [entry, is_new] = place_of.try_emplace(corner, patch.ids.size());
      if (is_new) patch.ids.Append(corner);
      corner = entry->second;
    }
    patch.triangles.push_back(corners);
  }
  return patches;
}

}  // namespace

int VertexIds::end() const {
  if (listed_.empty()) return run_ > 0 ? first_ + run_ : 0;
  return *std::max_element(listed_.begin(), listed_.end()) + 1;
}

void VertexList::Read(ByteReader& in) {
  const int flags = in.ReadInt();
  const std::uint64_t sets = std::max(in.ReadInt(), 0), components = std::max(in.ReadInt(), 0);
  const std::uint64_t set_size = components * sizeof(float);
  // Two counts below 2^31 times 4 stay below 2^64, so the product cannot wrap. Capping it at what
  // remains keeps the record size below from wrapping too.
  const std::uint64_t all_sets_size = std::min<std::uint64_t>(sets * set_size, in.Remaining());
  has_normals_ = flags & kWithNormals;
  const bool has_colors = flags & kWithColors;

  vertices_.clear();
  vertices_.reserve(
      CountRecords(in, sizeof(float) * (3 + 3 * has_normals_ + 4 * has_colors) + all_sets_size));
  while (ListGoesOn(in)) {
    B3dVertex& vertex = vertices_.emplace_back();
    vertex.position = in.ReadVector().FlipZ();
    if (has_normals_) vertex.normal = in.ReadVector().FlipZ();
    if (has_colors) vertex.color = {in.ReadFloat(), in.ReadFloat(), in.ReadFloat(), in.ReadFloat()};
    // Taking all sets of the vertex at once leaves `in` at the next vertex, however many sets or
    // components go unused.
    ByteReader all_sets(in.ReadBytes(all_sets_size));
    for (float* uv : vertex.uvs) {
      // A set or a component that the file does not have reads as 0.
      ByteReader set(all_sets.ReadBytes(set_size));
      uv[0] = set.ReadFloat();
      uv[1] = set.ReadFloat();
    }
  }
}

void VertexList::CopyTo(Geometry& geometry, const VertexIds& ids) const {
  geometry.ResizeVertices(ids.size());
  for (int number = 0; number < geometry.vertex_count; ++number) {
    // Each id must be below size(), as it is used as an index directly.
    const B3dVertex& vertex = vertices_[ids[number]];
    geometry.SetPosition(number, vertex.position);
    geometry.SetNormal(number, vertex.normal);
    std::memcpy(&geometry.colors[4 * number], &vertex.color, sizeof vertex.color);
    std::copy_n(vertex.uvs[0], 2, &geometry.uvs0[2 * number]);
    std::copy_n(vertex.uvs[1], 2, &geometry.uvs1[2 * number]);
  }
}

std::vector<Patch> TrimVerts(std::vector<Corners> triangles, int list_size, std::int64_t most_vertices) {
  int lowest = triangles.empty() ? 0 : list_size;
  // Without triangles, the run is the start of the list, up to what a surface holds. An empty list
  // gives 0 to -1, a range of 0.
  int highest = triangles.empty() ? std::min(list_size, Geometry::kMaxVertices) - 1 : 0;
  for (const auto [a, b, c] : triangles) {
    lowest = std::min({lowest, a, b, c});
    highest = std::max({highest, a, b, c});
  }
  const int range = highest - lowest + 1;
  // Listing the ids in use saves nothing where there may be none that are not.
  const bool may_be_all_in_use = range <= 3 * static_cast<std::int64_t>(triangles.size());
  if (range > Geometry::kMaxVertices || (range > most_vertices && !may_be_all_in_use))
    return SplitIntoPatches(triangles);

  for (Corners& corners : triangles) {
    // A run that starts at id 100 turns corner 102 into place 2.
    for (int& corner : corners) corner -= lowest;
  }
  std::vector<Patch> whole(1);
  whole[0].ids = VertexIds::Run(lowest, range);
  whole[0].triangles = std::move(triangles);
  return whole;
}

}  // namespace veltrim::b3d
