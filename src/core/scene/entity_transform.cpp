#include <cstring>
#include <iterator>
#include <limits>

#include "collision/geometry/float4.h"
#include "core/base/degrees.h"
#include "core/base/quaternion.h"
#include "core/scene/entity.h"

namespace veltrim {
namespace {

/// A 3 x 3 matrix whose columns fill three of four lanes. Its product takes the same steps as MMatrix's in
/// each lane, and so gives the same bits, a column at a time.
struct WideBasis {
  Float4 i, j, k;

  static WideBasis Of(const MMatrix& m) { return {Widen(m.i), Widen(m.j), Widen(m.k)}; }
  static Float4 Widen(const Vector& v) { return Float4{v.x, v.y, v.z, 0}; }
  static Vector Narrow(Float4 v) { return {v[0], v[1], v[2]}; }

  MMatrix Narrow() const { return {Narrow(i), Narrow(j), Narrow(k)}; }
  Float4 operator*(Float4 v) const { return i * v[0] + j * v[1] + k * v[2]; }
  WideBasis operator*(const WideBasis& m) const { return {*this * m.i, *this * m.j, *this * m.k}; }
};

/// The rotation by `angle` degrees about `axis`, in the quaternion's standard form.
MMatrix TurnMatrix(float angle, const Vector& axis) {
  return Basis(RotationMatrix(Quaternion_FromAngleAxis(angle, axis.x, axis.y, axis.z)));
}

/// The rotation by `angle` degrees about the x, y or z axis (0, 1 or 2). A host mostly turns many entities by
/// the same few angles, so the last three are kept: their sines and cosines cost more than the rest of a
/// turn. They are matched bit for bit, so that a kept turn is exactly the one that would be made.
const WideBasis& TurnAbout(float angle, int axis) {
  struct Kept {
    int axis = -1;  // None yet.
    float angle;
    WideBasis turn;
  };
  static Kept kept[3];
  static std::size_t next = 0;

  for (const Kept& turn : kept) {
    if (turn.axis == axis && std::memcmp(&turn.angle, &angle, sizeof angle) == 0) return turn.turn;
  }
  Kept& turn = kept[next];
  next = (next + 1) % std::size(kept);
  turn.axis = axis;
  turn.angle = angle;
  const Vector axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  turn.turn = WideBasis::Of(TurnMatrix(angle, axes[axis]));
  return turn.turn;
}

MMatrix ScaleColumns(const MMatrix& m, const Vector& scale) {
  return {m.i * scale.x, m.j * scale.y, m.k * scale.z};
}

/// A rotation to float precision, whose transpose undoes it as closely as a computed inverse would. Those
/// that the angle commands make stay within a few float epsilons; many turns piled up drift further, and then
/// take the true inverse too.
bool IsOrthonormal(const MMatrix& m) {
  constexpr float kRounding = 4 * std::numeric_limits<float>::epsilon();
  const auto is = [](float value, float wanted) { return std::abs(value - wanted) <= kRounding; };
  return is(m.i.Dot(m.i), 1) && is(m.j.Dot(m.j), 1) && is(m.k.Dot(m.k), 1) && is(m.i.Dot(m.j), 0) &&
         is(m.j.Dot(m.k), 0) && is(m.k.Dot(m.i), 0);
}

/// A local rotation carries shear after a move from under an unevenly scaled parent, or from TransformEntity;
/// even the least shear would make the transpose wrong by its size times the distance.
MMatrix InverseRotation(const MMatrix& rotation) {
  return IsOrthonormal(rotation) || rotation.Determinant() == 0 ? rotation.Transposed() : rotation.Inverse();
}

}  // namespace

Matrix Entity::MQ_GetMatrix() const {
  Matrix local;
  SetBasis(local, ScaleColumns(rotmat, {sx, sy, sz}));
  SetTranslation(local, {px, py, -pz});
  return parent ? parent->mat * local : local;
}

Matrix Entity::LocalInverse() const {
  MMatrix basis = InverseRotation(rotmat);
  if (sx != 0 && sy != 0 && sz != 0) basis = ScaleColumns({}, {1 / sx, 1 / sy, 1 / sz}) * basis;
  Matrix local;
  SetBasis(local, basis);
  SetTranslation(local, basis * Vector{-px, -py, pz});
  return local;
}

Matrix Entity::MQ_GetInvMatrix() const {
  // The product is taken from the top of the chain down, as each entity's inverse times its parent's, but
  // the chain can only be walked up. So the walk up turns each parent link to point down, and the walk down
  // turns it back: any depth costs neither stack nor memory. Nothing else runs in between.
  Entity* below = nullptr;
  Entity* at = const_cast<Entity*>(this);
  while (Entity* const above = at->parent) {
    at->parent = below;
    below = at;
    at = above;
  }
  Matrix inverse = at->LocalInverse();
  while (below) {
    Entity* const next_below = below->parent;
    below->parent = at;
    inverse = below->LocalInverse() * inverse;
    at = below;
    below = next_below;
  }
  return inverse;
}

Vector Entity::MQ_GetScaleXYZ() const {
  const MMatrix axes = Basis(MQ_GetMatrix());
  return {axes.i.Length(), axes.j.Length(), axes.k.Length()};
}

void Entity::MQ_Update() {
  mat = MQ_GetMatrix();
  NoteMoved();
  if (!child_list().empty()) UpdateChildren(this);
}

void Entity::UpdateChildren(Entity* entity) {
  // Parents first, so that each reads its parent's new matrix.
  for (Entity* below = entity->NextInTree(entity); below; below = below->NextInTree(entity)) {
    below->mat = below->MQ_GetMatrix();
    below->NoteMoved();
  }
}

void Entity::RecordSweepStart() {
  // Only an entity with collision settings is swept, and giving it a type records the start.
  if (!extras_ || !extras_->collision) return;
  CollisionState& state = *extras_->collision;
  WorldPosition().Store(state.old_x, state.old_y, state.old_z);
  state.old_mat = mat;
}

void Entity::PositionEntity(Vector position, bool global) {
  if (global && parent) position = TFormPoint(position, nullptr, parent);
  position.Store(px, py, pz);
  MQ_Update();
}

void Entity::MoveEntity(const Vector& step) { TranslateEntity((rotmat * step.FlipZ()).FlipZ()); }

void Entity::TranslateEntity(Vector step, bool global) {
  if (global && parent) step = ConvertVector(step, nullptr, parent);
  PositionEntity(EntityPosition(false) + step);
}

void Entity::ScaleEntity(Vector scale, bool global) {
  if (global && parent) {
    const Vector inherited = parent->EntityScale(true);
    if (inherited.x != 0) scale.x /= inherited.x;
    if (inherited.y != 0) scale.y /= inherited.y;
    if (inherited.z != 0) scale.z /= inherited.z;
  }
  scale.Store(sx, sy, sz);
  MQ_Update();
}

void Entity::RotateEntity(const Vector& angles, bool global) {
  rotmat = Basis(Matrix::Rotation(angles.x, angles.y, angles.z));
  if (global && parent) {
    const MMatrix undo_parent = ScaleColumns(Basis(parent->MQ_GetInvMatrix()), parent->EntityScale(true));
    rotmat = undo_parent * rotmat;
  }
  MQ_Update();
}

void Entity::TurnEntity(const Vector& angles, bool global) {
  const float about[] = {angles.x, angles.y, angles.z};
  WideBasis rotation = WideBasis::Of(rotmat);
  for (int axis = 0; axis < 3; ++axis) {
    if (about[axis] == 0) continue;
    const WideBasis& turn = TurnAbout(about[axis], axis);
    rotation = global ? turn * rotation : rotation * turn;
  }
  rotmat = rotation.Narrow();
  MQ_Update();
}

void Entity::MQ_Turn(float angle, const Vector& axis, bool global) {
  const MMatrix turn = TurnMatrix(angle, axis);
  rotmat = global ? turn * rotmat : rotmat * turn;
}

void Entity::TransformEntity(const float* matrix) {
  rotmat = {Vector::At(matrix), Vector::At(matrix + 4), Vector::At(matrix + 8)};
  PositionEntity(Vector::At(matrix + 12).FlipZ());
}

void Entity::EntityTransform(float* matrix) const {
  const Vector columns[] = {rotmat.i, rotmat.j, rotmat.k, {px, py, -pz}};
  for (int column = 0; column < 4; ++column) {
    columns[column].Store(matrix + 4 * column);
    matrix[4 * column + 3] = 1;
  }
}

Vector Entity::AnglesOf(const MMatrix& rotation) {
  const Vector& back = rotation.k;
  return {-atan2deg(back.y, Magnitude(back.x, 0, back.z)), atan2deg(back.x, back.z),
          atan2deg(rotation.i.y, rotation.j.y)};
}

Vector Entity::EntityAngles(bool global) const {
  MMatrix rotation = rotmat;
  for (const Entity* ancestor = parent; global && ancestor; ancestor = ancestor->parent) {
    rotation = ancestor->rotmat * rotation;
  }
  return AnglesOf(rotation);
}

Vector Entity::EntityScale(bool global) const {
  Vector scale{sx, sy, sz};
  for (const Entity* ancestor = parent; global && ancestor; ancestor = ancestor->parent) {
    scale = scale.Times({ancestor->sx, ancestor->sy, ancestor->sz});
  }
  return scale;
}

}  // namespace veltrim
