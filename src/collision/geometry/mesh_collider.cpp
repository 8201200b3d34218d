#include "collision/geometry/mesh_collider.h"

#include <cmath>

#include "collision/geometry/reach.h"

namespace veltrim {
namespace {

/// A sphere's path in a model's space, where the sphere is an ellipsoid, set up to be tested against boxes.
class LocalPath {
 public:
  LocalPath(const Line& line, float radius, const Transform& placement) {
    const Transform inverse = placement.Inverse();
    region_ = inverse * Box::Around(line.origin, line.origin + line.dir).Widened(radius);

    const Line local{inverse * line.origin, inverse.basis * line.dir};
    const MMatrix rows = inverse.basis.Transposed();
    const float reach = std::abs(radius) + RoundingMargin(line, placement.pos);
    const Vector half_size = Vector{rows.i.Length(), rows.j.Length(), rows.k.Length()} * reach;
    is_valid_ = (local.origin + local.dir + half_size).IsFinite();

    for (int axis = 0; axis < 3; ++axis) {
      // Standing still along an axis is taken as creeping, which keeps 0 x infinity out of the times.
      constexpr float kSlowest = 1e-30f;
      const float speed = local.dir[axis];
      const float ahead = std::copysign(half_size[axis], speed);
      axes_[axis] = {Splat(local.origin[axis] + ahead), Splat(local.origin[axis] - ahead),
                     Splat(std::copysign(1 / std::max(std::abs(speed), kSlowest), speed)),
                     std::signbit(speed)};
    }
  }

  bool IsValid() const { return is_valid_; }

  /// One bit for each box that is touched no later than `latest`, and when each is entered. A hit within the
  /// skin lies before time 0, so it is the region around the move that bounds the path at the back.
  unsigned Enters(const FourBoxes& boxes, float latest, Float4& enter) const {
    const auto enter_on = [&](int axis) {
      return (boxes.sides[axes_[axis].falls][axis] - axes_[axis].front) * axes_[axis].time_per_unit;
    };
    const auto leave_on = [&](int axis) {
      return (boxes.sides[!axes_[axis].falls][axis] - axes_[axis].back) * axes_[axis].time_per_unit;
    };
    enter = Max(Max(enter_on(0), enter_on(1)), enter_on(2));
    const Float4 leave = Min(Min(leave_on(0), leave_on(1)), Min(leave_on(2), Splat(latest)));
    return Bits((enter <= leave) & boxes.Overlap(region_));
  }

 private:
  struct Axis {
    Float4 front, back;  ///< The ellipsoid's two ends at time 0.
    Float4 time_per_unit;
    bool falls;
  };

  Axis axes_[3];
  Box region_;
  bool is_valid_;
};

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
    if (path_.IsValid()) pending_[pending_count_++] = {0, -Box::kInfinity};
    while (pending_count_ > 0) {
      const Pending next = pending_[--pending_count_];
      if (next.time <= col_.time) Visit(tree_.nodes_[next.node]);
    }
    return best_ != nullptr;
  }

 private:
  struct Pending {
    std::uint32_t node;
    float time;
  };

  /// Each level leaves at most three nodes waiting, and 2^32 triangles have 17 levels.
  static constexpr int kMaxPending = 64;

  void Visit(const Node& node) {
    Float4 enter;
    const int siblings = pending_count_;
    for (unsigned lanes = path_.Enters(node.boxes, col_.time, enter) & node.used_lanes; lanes;
         lanes &= lanes - 1) {
      const int lane = __builtin_ctz(lanes);
      if (node.is_leaf) {
        Test(tree_.triangles_[node.first + lane]);
      } else {
        Postpone({node.first + lane, enter[lane]}, siblings);
      }
    }
  }

  /// Keeps what is pending from `first_sibling` on sorted, the earliest on top.
  void Postpone(const Pending& child, int first_sibling) {
    int at = pending_count_++;
    for (; at > first_sibling && pending_[at - 1].time < child.time; --at) pending_[at] = pending_[at - 1];
    pending_[at] = child;
  }

  void Test(const Triangle& triangle) {
    const TriangleCorners corners = tree_.Corners(triangle, placement_);
    Collision candidate{col_.time, {}, triangle.surface, triangle.index};
    if (!candidate.triangleCollide(line_, radius_, corners[0], corners[1], corners[2])) return;
    const bool loses_tie = best_ && candidate.time == col_.time && &triangle < best_;
    if (loses_tie) return;
    col_ = candidate;
    best_ = &triangle;
  }

  const MeshCollider& tree_;
  const Line& line_;
  const float radius_;
  const Transform& placement_;
  const LocalPath path_;
  Collision& col_;
  const Triangle* best_ = nullptr;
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
