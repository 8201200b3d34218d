// The ray test is from Möller and Trumbore, "Fast, Minimum Storage Ray/Triangle Intersection" (1997).

#include "collision/world/csg_solid.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "collision/geometry/local_path.h"

namespace veltrim::CSG {
namespace {

/// A face is missed when twice its area, as the ray sees it, is less than this.
constexpr float kLeastSeenArea = 0.00001f;

/// A piece that lies in a face is off its plane by rounding alone: its centre, any corner that a cut made
/// and the face's corners are each rounded by up to about a float step where they lie. So this many steps,
/// at the largest coordinate of the piece or the face, count as lying in it, besides what the ray test's
/// own arithmetic may add. A share of the distance from the origin, such as a millionth, is 8 to 30 steps,
/// and at a million would take a face a unit away for one that the piece lies in.
constexpr float kStepsOffAFace = 4;

/// Near the origin, faces closer than this count as lying on each other whatever the rounding.
constexpr float kCoplanarWithin = 0.001f;

struct Crossing {
  float distance;  ///< Negative behind the ray's origin.
  float rounding;  ///< How far the test's own arithmetic may have moved the distance.
  bool from_front;
};

std::optional<Crossing> Ray_Intersect_Triangle(const Line& ray, const TriangleCorners& face) {
  // Rounding must not let a ray slip through between two faces.
  constexpr float kOverlap = 1e-5f;
  const Vector edge1 = face[1] - face[0], edge2 = face[2] - face[0], offset = ray.origin - face[0];
  const Vector across = ray.dir.Cross(edge2), along = offset.Cross(edge1);
  const float seen_area = edge1.Dot(across);
  if (!(std::abs(seen_area) >= kLeastSeenArea)) return std::nullopt;

  const float u = offset.Dot(across) / seen_area, v = ray.dir.Dot(along) / seen_area;
  if (!(u >= -kOverlap && v >= -kOverlap && u + v <= 1 + kOverlap)) return std::nullopt;
  // The distance is a triple product over another: the one above is off by a few epsilons of the product of
  // the lengths of its vectors, which a thin face or one seen aslant makes large against the one below.
  constexpr float kProductRounding = 8 * std::numeric_limits<float>::epsilon();
  const float rounding =
      kProductRounding * offset.Length() * edge1.Length() * edge2.Length() / std::abs(seen_area);
  return Crossing{edge2.Dot(along) / seen_area, rounding, seen_area > 0};
}

bool CanBeHit(const TriangleCorners& face) {
  const float area = AreaNormal(face).Length();
  return area >= kLeastSeenArea && std::isfinite(area);
}

}  // namespace

Solid::Solid(const std::vector<TriangleCorners>& faces) {
  MeshInfo info;
  for (const TriangleCorners& face : faces) {
    if (!CanBeHit(face)) continue;
    info.AddTriangle(face[0], face[1], face[2], 0, static_cast<int>(faces_.size()));
    faces_.push_back(face);
  }
  tree_.Rebuild(info);
}

Side Solid::SideOf(const CSGTriangle& piece, Effort& effort) const {
  if (faces_.empty() || effort.IsSpent()) return Side::kOutside;

  const auto [a, b, c] = piece.Positions();
  const auto nearest =
      Ray_Intersect_Mesh_Max({(a + b + c) / 3, -piece.normal}, FloatStepAt({a, b, c}), effort);
  if (nearest.front > nearest.back) return Side::kInside;
  return nearest.front < nearest.front_touches_within ? Side::kCoplanar : Side::kOutside;
}

Solid::Distances Solid::Ray_Intersect_Mesh_Max(const Line& ray, float step, Effort& effort) const {
  const Box& bounds = tree_.bounds();
  const float length = (bounds.Centre() - ray.origin).Length() + bounds.Size().Length();
  // Far enough behind the origin for the steps of any face.
  const float behind =
      kStepsOffAFace * std::max(step, FloatStepAt({bounds.min_pt, bounds.max_pt, ray.origin}));
  const LocalPath path({ray.origin, ray.dir * length}, behind, {});

  Distances nearest;
  const auto on_path = [&](const FourBoxes& boxes) {
    Float4 enter;
    return path.Enters(boxes, std::min({nearest.front, nearest.back, length}) / length, enter);
  };
  tree_.AnySelected(on_path, [&](int index) {
    effort.Spend(1);
    const auto crossing = Ray_Intersect_Triangle(ray, faces_[index]);
    if (!crossing) return false;
    // Counting no face from farther behind than the path surely reaches keeps the tree's order out of it.
    const float off_the_face = std::min(
        kStepsOffAFace * std::max(step, FloatStepAt(faces_[index])) + crossing->rounding, path.reach());
    if (crossing->distance <= -off_the_face) return false;
    const float distance = std::abs(crossing->distance);
    if (!crossing->from_front) {
      nearest.back = std::min(nearest.back, distance);
    } else if (distance <= nearest.front) {
      // Of faces equally near, the one whose rounding is coarsest decides, whichever the tree gives first.
      const float within = std::max(kCoplanarWithin, off_the_face);
      nearest.front_touches_within =
          distance < nearest.front ? within : std::max(nearest.front_touches_within, within);
      nearest.front = distance;
    }
    return false;
  });
  return nearest;
}

}  // namespace veltrim::CSG
