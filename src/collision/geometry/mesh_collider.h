#pragma once

#include <cstdint>
#include <vector>

#include "collision/geometry/collision.h"
#include "collision/geometry/four_boxes.h"
#include "collision/geometry/transform.h"
#include "collision/geometry/triangle_overlap.h"

namespace veltrim {

struct MeshInfo;

/// A tree of boxes over the triangles of one model, in its command-space coordinates. Queries allocate
/// nothing.
class MeshCollider {
 public:
  using Vertex = Vector;

  struct Triangle {
    int surface;     ///< From 1 in a mesh, 0 in a terrain.
    int corners[3];  ///< Numbers of vertices; they are not checked.
    int index;       ///< Within its surface.
  };

  /// Nothing hits an empty tree.
  MeshCollider() = default;
  explicit MeshCollider(const MeshInfo& info);

  /// Allocates only when `info` is larger than what the tree was rebuilt from before.
  void Rebuild(const MeshInfo& info);

  /// Sweeps a sphere against the triangles, which `placement` takes to the line's space. True when `col` was
  /// replaced; of equal times the triangle later in `triangles()` wins. A singular placement is never hit.
  bool collide(const Line& line, float radius, const Transform& placement, Collision* col) const;

  /// Whether an edge of either tree pierces a triangle of the other. `placement` leads into the other's
  /// space.
  bool intersects(const MeshCollider& other, const Transform& placement) const;

  /// Calls `test` with the placed corners of each triangle that may overlap `region`, until it returns true.
  template <class Test>
  bool AnyTriangleIn(const Box& region, const Transform& placement, const Test& test) const {
    return !nodes_.empty() && AnyTriangleBelow(nodes_.front(), region, placement, test);
  }

  const Box& bounds() const { return bounds_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  /// In the order of the tree's leaves.
  const std::vector<Triangle>& triangles() const { return triangles_; }

 private:
  class Builder;
  class Sweep;

  /// Up to four children, which lie one after another in `nodes_` or, for a leaf, in `triangles_`.
  struct Node {
    FourBoxes boxes;
    std::uint32_t first = 0;
    std::uint32_t used_lanes = 0;  ///< One bit for each child.
    bool is_leaf = false;
  };

  /// A triangle while the tree is built.
  struct Entry {
    std::uint32_t keys[4];  ///< Its centre's x, y and z as ordered integers, then its number.
  };

  TriangleCorners Corners(const Triangle& triangle, const Transform& placement) const {
    return {placement * vertices_[triangle.corners[0]], placement * vertices_[triangle.corners[1]],
            placement * vertices_[triangle.corners[2]]};
  }

  template <class Test>
  bool AnyTriangleBelow(const Node& node, const Box& region, const Transform& placement,
                        const Test& test) const {
    for (unsigned lanes = Bits(node.boxes.Placed(placement).Overlap(region)) & node.used_lanes; lanes;
         lanes &= lanes - 1) {
      const std::uint32_t child = node.first + __builtin_ctz(lanes);
      if (node.is_leaf ? test(Corners(triangles_[child], placement))
                       : AnyTriangleBelow(nodes_[child], region, placement, test)) {
        return true;
      }
    }
    return false;
  }

  std::vector<Vertex> vertices_;
  std::vector<Triangle> triangles_;
  std::vector<Node> nodes_;  ///< The root comes first.
  Box bounds_;

  // The builder's working memory, kept for the next Rebuild.
  std::vector<Entry> entries_;
  std::vector<Box> triangle_boxes_;
};

/// What a tree is built from.
struct MeshInfo {
  std::vector<MeshCollider::Triangle> tris;
  std::vector<MeshCollider::Vertex> verts;

  /// Keeps the memory.
  void Clear() {
    tris.clear();
    verts.clear();
  }

  /// Appends a triangle with three vertices of its own. It is solid from the side of (b - a) x (c - a).
  void AddTriangle(const Vector& a, const Vector& b, const Vector& c, int surface, int index) {
    const int first = static_cast<int>(verts.size());
    verts.insert(verts.end(), {a, b, c});
    tris.push_back({surface, {first, first + 1, first + 2}, index});
  }
};

}  // namespace veltrim
