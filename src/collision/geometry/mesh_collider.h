#pragma once

#include <cstdint>
#include <vector>

#include "collision/geometry/collision.h"
#include "collision/geometry/four_boxes.h"
#include "collision/geometry/four_triangles.h"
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
  explicit MeshCollider(const MeshInfo& info) { Rebuild(info); }

  /// Up to 65,536 triangles, it allocates only when `info` is larger than any that the tree was built from.
  void Rebuild(const MeshInfo& info);

  /// Sweeps a sphere against the triangles, which `placement` takes to the line's space. True when `col` was
  /// replaced; of equal times the triangle later in the tree's order wins. A singular placement is never hit.
  bool collide(const Line& line, float radius, const Transform& placement, Collision* col) const;

  /// Whether an edge of either tree pierces a triangle of the other. `placement` leads into the other's
  /// space.
  bool intersects(const MeshCollider& other, const Transform& placement) const;

  /// Calls `test` with the placed corners of each triangle that may overlap `region`, until it returns true.
  template <class Test>
  bool AnyTriangleIn(const Box& region, const Transform& placement, const Test& test) const {
    return !nodes_.empty() && AnyTriangleBelow(nodes_.front(), region, placement, test);
  }

  /// Calls `test` with the `index` of each triangle whose box `select` takes, until it returns true. `select`
  /// gives one bit for each of FourBoxes; it must take every box around one that it takes, and none with NaN.
  template <class Select, class Test>
  bool AnySelected(const Select& select, const Test& test) const {
    return !nodes_.empty() && AnySelectedBelow(nodes_.front(), select, test);
  }

  const Box& bounds() const { return bounds_; }

 private:
  class Builder;
  class Sweep;

  /// Up to four children, which lie one after another in `nodes_` or in `leaves_`.
  struct Node {
    FourBoxes boxes;
    std::uint32_t first = 0;
    std::uint32_t used_lanes = 0;  ///< One bit for each child.
    bool has_leaves = false;
  };

  struct Leaf {
    FourTriangles triangles = FourTriangles::None();
    std::uint32_t ranks[kLanes] = {};  ///< Each triangle's place in the tree's order.
  };

  struct Label {
    int surface, index;
  };

  template <class Test>
  bool AnyTriangleBelow(const Node& node, const Box& region, const Transform& placement,
                        const Test& test) const {
    const auto any_in_leaf = [&](const Leaf& leaf) {
      const FourTriangles placed = leaf.triangles.Placed(placement);
      for (int lane : Lanes{Bits(placed.Boxes().Overlap(region))}) {
        if (test(placed.Get(lane))) return true;
      }
      return false;
    };
    for (int lane : Lanes{Bits(node.boxes.Placed(placement).Overlap(region)) & node.used_lanes}) {
      const std::uint32_t child = node.first + lane;
      if (node.has_leaves ? any_in_leaf(leaves_[child])
                          : AnyTriangleBelow(nodes_[child], region, placement, test))
        return true;
    }
    return false;
  }

  template <class Select, class Test>
  bool AnySelectedBelow(const Node& node, const Select& select, const Test& test) const {
    const auto any_in_leaf = [&](const Leaf& leaf) {
      for (int lane : Lanes{select(leaf.triangles.Boxes())}) {
        if (test(labels_[leaf.ranks[lane]].index)) return true;
      }
      return false;
    };
    for (int lane : Lanes{select(node.boxes) & node.used_lanes}) {
      const std::uint32_t child = node.first + lane;
      if (node.has_leaves ? any_in_leaf(leaves_[child]) : AnySelectedBelow(nodes_[child], select, test))
        return true;
    }
    return false;
  }

  std::vector<Node> nodes_;  ///< The root comes first.
  std::vector<Leaf> leaves_;
  std::vector<Label> labels_;  ///< By rank.
  Box bounds_;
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
