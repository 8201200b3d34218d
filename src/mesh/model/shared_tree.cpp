/*
 * Lets surface lists with equal shape stamps share one triangle tree. For looks the stamps up in a
 * map, and only on a miss gathers the triangles and builds a tree. The map holds weak pointers, so
 * the callers alone keep a tree alive, and its destructor takes the entry out.
 */
#include "mesh/model/shared_tree.h"

#include <algorithm>
#include <map>

#include "core/base/immortal.h"
#include "core/base/scratch.h"

namespace veltrim {
namespace {

Immortal<std::map<SharedTree::Shape, std::weak_ptr<const SharedTree>>> live_trees;

void CollectTriangles(const SharedTree::Surfaces& surfaces, MeshInfo& info) {
  std::size_t vertex_count = 0, triangle_count = 0;
  for (const auto& surface : surfaces) {
    vertex_count += surface->CountVertices();
    triangle_count += surface->CountTriangles();
  }
  info.Clear();
  info.verts.reserve(vertex_count);
  info.tris.reserve(triangle_count);

  int number = 0;
  for (const auto& surface : surfaces) {
    ++number;
    // Corners are numbered within their surface, so they are shifted by the vertices already
    // gathered. After a surface of 4 vertices, corner 0 of the next becomes 4.
    const int first = static_cast<int>(info.verts.size());
    for (int vertex = 0; vertex < surface->CountVertices(); ++vertex)
      info.verts.push_back(surface->VertexPosition(vertex));
    surface->geometry().ForEachTriangle([&](int index, const Corners& corners) {
      info.tris.push_back({number, {first + corners[0], first + corners[1], first + corners[2]}, index});
    });
  }
}

}  // namespace

std::shared_ptr<const SharedTree> SharedTree::For(const Surfaces& surfaces) {
  Shape shape;
  for (const auto& surface : surfaces) shape.push_back(surface->shape_stamp());
  if (const auto found = live_trees->find(shape); found != live_trees->end()) return found->second.lock();

  static MeshInfo info;
  CollectTriangles(surfaces, info);
  const auto tree = std::make_shared<const SharedTree>(std::move(shape), info);
  ClearScratch(info.verts);
  ClearScratch(info.tris);
  // The key comes from the tree because the local shape has been moved into it.
  live_trees->emplace(tree->shape_, tree);
  return tree;
}

// This erases by shape, not by pointer, so it relies on For never registering a second tree for a
// listed shape.
SharedTree::~SharedTree() { live_trees->erase(shape_); }

bool SharedTree::Matches(const Surfaces& surfaces) const {
  // Passing both ends also makes lists of different lengths unequal.
  return std::equal(shape_.begin(), shape_.end(), surfaces.begin(), surfaces.end(),
                    [](std::uint64_t stamp, const auto& surface) { return stamp == surface->shape_stamp(); });
}

}  // namespace veltrim
