/*
 * Converts points, vectors and normals between the spaces of two entities, and aims and reparents
 * entities in world terms. The matrices hold z negated, so Convert flips it on the way in and
 * again on the way out. The TForm functions also leave their result in the static `tformed_x`,
 * `tformed_y` and `tformed_z`, which ConvertPoint and ConvertVector leave alone.
 */
#include "collision/geometry/rotation_between.h"
#include "core/base/degrees.h"
#include "core/base/quaternion.h"
#include "core/scene/entity.h"
#include "core/scene/global.h"
#include "core/scene/pivot.h"

namespace veltrim {
namespace {

// A null `src` or `dest` means world space. From an unturned, unscaled top-level `src` at z 5, a
// point at z 1 becomes -1, then -6 by `mat`, and comes out as 6.
Vector Convert(Vector (*apply)(const Matrix&, const Vector&), const Vector& given, const Entity* src,
               const Entity* dest) {
  Vector v = given.FlipZ();
  if (src) v = apply(src->mat, v);
  if (dest) v = apply(dest->MQ_GetInvMatrix(), v);
  return v.FlipZ();
}

Vector KeepAsTFormed(const Vector& result) {
  result.Store(Entity::tformed_x, Entity::tformed_y, Entity::tformed_z);
  return result;
}

float PitchOf(const Vector& direction) {
  return atan2deg(direction.y, Magnitude(direction.x, 0, direction.z));
}

/// Moves an axis's length into `scale`. An axis that has collapsed keeps its former direction.
Vector ExtractScale(const Vector& axis, const Vector& former_axis, float& scale) {
  const float length = axis.Length();
  scale *= length;
  return length > 0 ? axis / length : former_axis;
}

}  // namespace

Vector Entity::ConvertPoint(const Vector& point, const Entity* src, const Entity* dest) {
  return Convert(TransformPoint, point, src, dest);
}

Vector Entity::ConvertVector(const Vector& vector, const Entity* src, const Entity* dest) {
  return Convert(TransformDirection, vector, src, dest);
}

Vector Entity::TFormPoint(const Vector& point, const Entity* src, const Entity* dest) {
  return KeepAsTFormed(ConvertPoint(point, src, dest));
}

Vector Entity::TFormVector(const Vector& vector, const Entity* src, const Entity* dest) {
  return KeepAsTFormed(ConvertVector(vector, src, dest));
}

Vector Entity::TFormNormal(const Vector& normal, const Entity* src, const Entity* dest) {
  return KeepAsTFormed(ConvertVector(normal, src, dest).NormalizedOrZero());
}

float Entity::DeltaYaw(const Entity* target) const {
  const Vector offset = target->WorldPosition() - WorldPosition();
  return -atan2deg(offset.x, offset.z) - EntityYaw(true);
}

float Entity::DeltaPitch(const Entity* target) const {
  return PitchOf(target->WorldPosition() - WorldPosition()) - EntityPitch(true);
}

void Entity::PointEntity(const Entity* target, float roll) {
  const Vector from = WorldPosition(), to = target->WorldPosition();
  // A target one unit along x and one along z gives a yaw of -45, the same sense that DeltaYaw
  // measures.
  RotateEntity({PitchOf(to - from), atan2deg(from.x - to.x, to.z - from.z), roll}, true);
}

void Entity::AlignToVector(const Vector& direction, int axis, float rate) {
  if (axis < 1 || axis > 3 || direction.LengthSquared() < 0.00001) return;
  const Vector local_axis{axis == 1 ? 1.f : 0, axis == 2 ? 1.f : 0, axis == 3 ? 1.f : 0};
  const Vector from = TFormNormal(local_axis, this, nullptr);
  if (from == Vector{}) return;

  Matrix whole_turn;
  SetBasis(whole_turn, RotationBetween(from.FlipZ(), direction.Normalized().FlipZ()));
  Matrix turn = whole_turn;
  if (rate < 1) InterpolateMatrix(turn, whole_turn, rate);
  // As a whole matrix, whose last row makes a zero positive, as it always has.
  rotmat = Basis(turn * WithBasis(rotmat));
  MQ_Update();
}

void Entity::EntityParent(Entity* new_parent, bool global) {
  if (this == Global::root_ent || (new_parent && new_parent->IsWithin(this))) return;
  // Has to come before JoinParent, as it reads the old parent's matrix.
  if (global) KeepWorldTransformUnder(new_parent);
  JoinParent(new_parent);
  MQ_Update();
}

void Entity::KeepWorldTransformUnder(const Entity* new_parent) {
  const Vector position = TFormPoint({}, this, new_parent);
  position.Store(px, py, pz);

  const MMatrix former = rotmat;
  // The entity's own scale stays out of `axes`, so a length found there is only what the change of
  // parent brings in. Under a parent scaled by 2, an `sx` of 3 becomes 6 on moving to the top
  // level.
  MMatrix axes = parent ? Basis(parent->mat) * former : former;
  if (new_parent) axes = Basis(new_parent->MQ_GetInvMatrix()) * axes;
  axes = {ExtractScale(axes.i, former.i, sx), ExtractScale(axes.j, former.j, sy),
          ExtractScale(axes.k, former.k, sz)};
  // A mirror image belongs to the scale too, or the next RotateEntity would lose it.
  if (axes.Determinant() < 0) {
    // Negating the axis and its scale together leaves their product, and so the matrix, as it was.
    axes.i = -axes.i;
    sx = -sx;
  }
  rotmat = axes;
}

}  // namespace veltrim
