#include "collision/geometry/mesh_collider.h"

#include <cmath>
#include <optional>

#include "collision/geometry/local_path.h"
#include "collision/geometry/reach.h"

namespace veltrim {
namespace {

/// A sphere around the placed box.
Sphere PlacedBounds(const Box& box, const Transform& placement) {
  const Box hull = placement * box;
  return {hull.Centre(), hull.Size().Length() / 2};
}

}  // namespace

/// Walks the tree nearest box first, so that an early hit spares everything behind it.
class MeshCollider::Sweep {
 public:
  Sweep(const MeshCollider& tree, const Line& line, float radius, const Transform& placement, Collision& col)
      : tree_(tree),
        line_(line),
        radius_(radius),
        placement_(placement),
        path_(line, radius, placement),
        col_(col) {}

  bool Run() {
    if (path_.IsValid()) pending_[pending_count_++] = {-Box::kInfinity, 0, false};
    while (pending_count_ > 0) {
      const Pending next = pending_[--pending_count_];
      if (next.time <= col_.time) Descend(next);
    }
    return best_rank_.has_value();
  }

 private:
  struct Pending {
    float time;
    std::uint32_t slot;
    bool is_leaf;
  };

  /// Each level leaves at most three nodes waiting, and 2^32 triangles have 17 levels.
  static constexpr int kMaxPending = 64;

  /// Goes down through the nearest child each time, and leaves the others for later.
  void Descend(Pending at) {
    while (!at.is_leaf) {
      const Node& node = tree_.nodes_[at.slot];
      PrefetchChildren(node);
      Float4 enter;
      const Lanes entered{path_.Enters(node.boxes, col_.time, enter) & node.used_lanes};
      if (!entered.bits) return;
      at = {0, node.first + *entered, node.has_leaves};
      if (entered.bits & (entered.bits - 1)) {
        const int first_sibling = pending_count_;
        for (int lane : entered) Postpone({enter[lane], node.first + lane, node.has_leaves}, first_sibling);
        at = pending_[--pending_count_];
      }
    }
    TestLeaf(tree_.leaves_[at.slot]);
  }

  /// A large tree does not fit the cache, and which child comes next is known only after the box test.
  void PrefetchChildren(const Node& node) const {
    constexpr std::size_t kCacheLine = 64;
    const auto children = node.has_leaves ? reinterpret_cast<std::uintptr_t>(&tree_.leaves_[node.first])
                                          : reinterpret_cast<std::uintptr_t>(&tree_.nodes_[node.first]);
    for (std::size_t at = 0; at < kLanes * sizeof(Node); at += kCacheLine) {
      __builtin_prefetch(reinterpret_cast<const void*>(children + at));
    }
  }

  /// Keeps what is pending from `first_sibling` on sorted, the earliest on top.
  void Postpone(const Pending& child, int first_sibling) {
    int at = pending_count_++;
    for (; at > first_sibling && pending_[at - 1].time < child.time; --at) pending_[at] = pending_[at - 1];
    pending_[at] = child;
  }

  void TestLeaf(const Leaf& leaf) {
    const FourTriangles placed = leaf.triangles.Placed(placement_);
    const Mask4 in_region = leaf.triangles.Boxes().Overlap(path_.region());
    for (int lane : Lanes{Bits(in_region & placed.MayBeHit(line_, path_.reach(), col_.time))}) {
      TestTriangle(placed.Get(lane), leaf.ranks[lane]);
    }
  }

  void TestTriangle(const TriangleCorners& corners, std::uint32_t rank) {
    Collision candidate{col_.time, {}, tree_.labels_[rank].surface, tree_.labels_[rank].index};
    if (!candidate.triangleCollide(line_, radius_, corners[0], corners[1], corners[2])) return;
    const bool loses_tie = best_rank_ && candidate.time == col_.time && rank < *best_rank_;
    if (loses_tie) return;
    col_ = candidate;
    best_rank_ = rank;
  }

  const MeshCollider& tree_;
  const Line& line_;
  const float radius_;
  const Transform& placement_;
  const LocalPath path_;
  Collision& col_;
  std::optional<std::uint32_t> best_rank_;
  Pending pending_[kMaxPending];
  int pending_count_ = 0;
};

bool MeshCollider::collide(const Line& line, float radius, const Transform& placement, Collision* col) const {
  if (nodes_.empty()) return false;
  const Sphere sphere = PlacedBounds(bounds_, placement);
  // One vertex that is not finite spoils the bounds, but not the other triangles.
  if (std::isfinite(sphere.radius) && !MayTouch(line, radius, sphere, -Box::kInfinity, col->time))
    return false;
  return Sweep(*this, line, radius, placement, *col).Run();
}

bool MeshCollider::intersects(const MeshCollider& other, const Transform& placement) const {
  return AnyTriangleIn(other.bounds_, placement, [&](const TriangleCorners& v) {
    return other.AnyTriangleIn(Box::Around(v[0], v[1], v[2]), {}, [&](const TriangleCorners& u) {
      return edgesPierceTriangle(v, u) || edgesPierceTriangle(u, v);
    });
  });
}

}  // namespace veltrim
