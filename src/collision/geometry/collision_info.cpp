/*
 * Sweeps a sphere through obstacles and turns each hit into a stop or a slide. An ellipsoid is
 * handled by scaling y until it is a sphere, so positions, planes and lengths stay in that scaled
 * space until FinalPosition converts back. Detect offers one obstacle to a shared Collision, which
 * keeps the earliest hit; Respond then consumes that hit. When Respond returns true, move_line
 * holds a new, shorter problem to detect along; when it returns false, the move is over.
 */
#include "collision/geometry/collision_info.h"

#include <algorithm>
#include <cmath>

#include "collision/geometry/mesh_collider.h"
#include "collision/geometry/reach.h"

namespace veltrim {
namespace {

float HorizontalLength(const Vector& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

Vector DropOnto(const Plane& plane, const Vector& point) {
  return point - plane.normal * plane.DistanceTo(point);
}

/// The point nearest to `point` on the line that two planes share.
Vector DropOntoCrease(const Plane& plane, const Plane& other, const Vector& point) {
  const Vector along = plane.normal.Cross(other.normal).Normalized();
  // Dropping the point a second time takes out the error that a normal of not quite unit length
  // leaves.
  const Line across{DropOnto(plane, plane.normal * -plane.offset), plane.normal.Cross(along)};
  const Vector on_crease = across.At(-other.DistanceTo(across.origin) / other.normal.Dot(across.dir));
  return on_crease + along * ((point - on_crease).Dot(along) / along.LengthSquared());
}

// The sphere test reads only the position, so an obstacle scaled away to nothing would still be
// hit without this.
bool HasZeroScale(const MMatrix& basis) {
  return basis.i == Vector{} || basis.j == Vector{} || basis.k == Vector{};
}

/// The box turns with the placement but does not take its scale.
bool TurnedBoxCollide(const Line& line, float radius, const Transform& placement, const Box& box,
                      Collision* col) {
  const MMatrix& basis = placement.basis;
  const MMatrix rotation{basis.i.Normalized(), basis.j.Normalized(), basis.k.Normalized()};
  const Transform inverse{rotation.Transposed(), -(rotation.Transposed() * placement.pos)};
  const Vector origin = inverse * line.origin;
  // Subtracting two transformed points cancels the translation. The rotation keeps lengths, so
  // times along `local` hold for `line` too.
  const Line local{origin, inverse * (line.origin + line.dir) - origin};

  if (!MayTouch(local, radius, {box.Centre(), box.Size().Length() / 2}, -Box::kInfinity, col->time))
    return false;
  // A miss must leave here: the normal in `col` may belong to an earlier hit and is already in the
  // outer space.
  if (!col->boxCollide(local, radius, box)) return false;
  col->normal = rotation * col->normal;
  return true;
}

}  // namespace

bool hitTest(const Line& line, float radius, const Transform& placement, const MeshCollider* tree, int method,
             Collision* col, const CollisionInfo& info) {
  bool hit = false;
  switch (method) {
    case CollisionMethod::kPolygons: return tree && tree->collide(line, radius, placement, col);
    case CollisionMethod::kSphere:
      hit =
          !HasZeroScale(placement.basis) && col->sphereCollide(line, radius, placement.pos, info.dest_radius);
      break;
    case CollisionMethod::kBox: hit = TurnedBoxCollide(line, radius, placement, info.dest_box, col); break;
  }
  // Clears the triangle of a mesh hit that this one replaced; the polygon case returns before it.
  if (hit) col->surface = col->index = 0;
  return hit;
}

CollisionInfo::CollisionInfo(const Vector& target, const Vector& start, const Vector& ellipsoid)
    : radii(ellipsoid), start_pos_unscaled(start), radius(ellipsoid.x) {
  // Radii 2 and 4 give a y_scale of 0.5, so a height of 8 becomes 4. Equal radii, zeros included,
  // skip the division.
  if (radii.x != radii.y) {
    y_scale = radii.x / radii.y;
    y_unscale = 1 / y_scale;
    scale_tform.basis.j.y = y_scale;
  }
  Aim(Scaled(target), Scaled(start));
}

// Sets no target or move lengths, which Respond works from, so this is for Detect alone.
CollisionInfo::CollisionInfo(const Line& line, float pick_radius)
    : start_pos_unscaled(line.origin), radius(pick_radius), move_line(line) {}

void CollisionInfo::Aim(const Vector& target, const Vector& start) {
  target_pos = target;
  start_pos = start;
  move_dir = target - start;
  move_line = {start, move_dir};
  move_len = move_dir.Length();
  move_len_xz = HorizontalLength(move_dir);
}

bool CollisionInfo::MayReach(const Sphere& sphere) const {
  // The larger factor keeps the bound whole: at a y_scale of 2, a sphere of radius 3 becomes 6
  // tall and needs radius 6.
  const Sphere scaled{Scaled(sphere.centre), sphere.radius * std::max(1.f, std::abs(y_scale))};
  return MayTouch(move_line, std::abs(radius) + kCollisionSkin, scaled, 0, 1);
}

bool CollisionInfo::Detect(Collision* col, const Transform& placement, const MeshCollider* tree,
                           int method) const {
  return hitTest(move_line, radius, y_scale == 1 ? placement : scale_tform * placement, tree, method, col,
                 *this);
}

bool CollisionInfo::Respond(const Collision& col, int response) {
  // Running out of hits cancels the whole move, since FinalPosition then gives the original start.
  if (++hits >= kMaxHits) return false;
  const Plane plane = BackOff(col);
  if (response != CollisionResponse::kStop && SlideTargetOnto(plane) && StartSlide(plane, response))
    return true;
  target_pos = start_pos;
  return false;
}

Vector CollisionInfo::FinalPosition() const {
  const Vector reached = Unscaled(target_pos);
  return hits < kMaxHits && reached.IsFinite() ? reached : start_pos_unscaled;
}

/// Advances the start to a skin's width before the hit, and returns the plane there.
Plane CollisionInfo::BackOff(const Collision& col) {
  const Plane plane{col.normal, -move_line.At(col.time).Dot(col.normal) - kCollisionSkin};
  // Collision::update accepts only moves against the normal, so the divisor is negative. A head-on
  // move of length 1 that hits at 0.5 stops at 0.499 and has 0.501 left.
  const float time = -plane.DistanceTo(move_line.origin) / move_line.dir.Dot(plane.normal);
  if (time > 0) {
    start_pos = move_line.At(time);
    move_len *= 1 - time;
    move_len_xz *= 1 - time;
  }
  return plane;
}

/// False when the planes met before leave no way on.
bool CollisionInfo::SlideTargetOnto(const Plane& plane) {
  constexpr float kParallel = 0.999f;
  const Vector dropped = DropOnto(plane, target_pos);
  const auto is_clear = [&](const Plane& earlier) { return earlier.DistanceTo(dropped) >= 0; };
  // Also holds when no planes are remembered.
  if (std::all_of(planes, planes + plane_count, is_clear)) {
    target_pos = dropped;
    plane_count = 0;
    return true;
  }
  if (plane_count == 2) return false;
  // Planes this close to parallel, facing alike or opposite, have no dependable crease, so the
  // whole move is given up.
  if (std::abs(planes[0].normal.Dot(plane.normal)) >= kParallel) {
    hits = kMaxHits;
    return false;
  }
  target_pos = DropOntoCrease(plane, planes[0], target_pos);
  return true;
}

/// False when the slide would run backwards or is too short to make.
bool CollisionInfo::StartSlide(const Plane& plane, int response) {
  Vector step = target_pos - start_pos;
  // move_dir is still the direction given to Aim, so successive slides cannot turn the mover back.
  if (!(move_dir.Dot(step) > 0)) return false;

  const bool horizontal = response == CollisionResponse::kSlideHorizontally;
  if (horizontal || response == CollisionResponse::kSlide) {
    const float length = horizontal ? HorizontalLength(step) : step.Length();
    const float limit = horizontal ? move_len_xz : move_len;
    if (length <= kCollisionSkin) return false;
    // With 2 left, a step of 5 is scaled by 0.4. Horizontally only x and z are measured, but y
    // shrinks along with them.
    if (length > limit) step *= limit / length;
  }

  move_line = {start_pos, step};
  target_pos = start_pos + step;
  planes[plane_count++] = plane;
  return true;
}

}  // namespace veltrim
