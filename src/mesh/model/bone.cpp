/*
 * Turns key tracks, or a transform that the host has set, into a bone's pose. PoseAt and
 * BlendTowards go through Place, which writes the entity's own rotation and position; PoseByHand
 * reads those instead. All three end in UpdatePoseMatrix, which builds on the parent's
 * pose_matrix, so a parent must be posed before its children.
 */
#include "mesh/model/bone.h"

namespace veltrim {
namespace {

Vector Between(const Vector& a, const Vector& b, float elapsed, float span) {
  return a + (b - a) * elapsed / span;
}

Quaternion Between(const Quaternion& a, const Quaternion& b, float elapsed, float span) {
  return Slerp(a, b, elapsed / span);
}

/// Outside the keys this extrapolates, along the line through the first and the last.
template <class Value>
Value Sample(const KeyTrack<Value>& track, float time, int first, int last, const Value& rest) {
  const auto [a, b] = track.Around(time, first, last);
  if (!a) return rest;
  // Past the keys, a is the last key and b the first, so span is negative: with 0 at frame 10 and
  // 5 at frame 20, time 25 gives 5 / -10 and the value 7.5. A single key is both a and b, which
  // makes span 0.
  const float elapsed = time - a->frame, span = (b->frame - time) + elapsed;
  return span != 0 ? Between(a->value, b->value, elapsed, span) : a->value;
}

}  // namespace

void AnimationKeys::Resize(int last_frame) {
  frame_count = last_frame;
  positions.DropAfter(last_frame);
  scales.DropAfter(last_frame);
  rotations.DropAfter(last_frame);
}

void AnimationKeys::Splice(int start, const AnimationKeys& later) {
  positions.Splice(start, later.positions);
  scales.Splice(start, later.scales);
  rotations.Splice(start, later.rotations);
}

Entity* Bone::StartCopy() { return new Bone; }

void Bone::FinishCopy(Entity& source_entity, Entity* new_parent) {
  // Without the collision settings.
  CopyNodeFrom(source_entity, new_parent);
  const Bone& source = static_cast<Bone&>(source_entity);
  rest_pos = source.rest_pos;
  rest_rot = source.rest_rot;
  rest_scale = source.rest_scale;
  rest_angles = source.rest_angles;
  keys = source.keys;
  pose_pos = source.pose_pos;
  pose_rot = source.pose_rot;
  pose_matrix = source.pose_matrix;
  bind_inverse = source.bind_inverse;
}

void Bone::PoseAt(float time, int first, int last) {
  pose_pos = Sample(keys->positions, time, first, last, rest_pos);
  pose_rot = Sample(keys->rotations, time, first, last, rest_rot);
  Place(pose_pos, pose_rot);
}

// Leaves pose_pos and pose_rot alone, so weight counts from a fixed start: from 0 to a key of 8,
// weights 0.25 and 0.5 give 2 and 4. Without a key the bone goes to rest at once.
void Bone::BlendTowards(int frame, float weight) {
  const auto* position = keys->positions.At(frame);
  const auto* rotation = keys->rotations.At(frame);
  Place(position ? pose_pos + (position->value - pose_pos) * weight : rest_pos,
        rotation ? Slerp(pose_rot, rotation->value, weight) : rest_rot);
}

void Bone::PoseByHand() {
  pose_pos = LocalPosition();
  pose_rot = LocalRotation();
  UpdatePoseMatrix();
}

// frame_count starts at -1, so no frame takes a key until it is set. A false flag removes the
// frame's key.
void Bone::SetKey(int frame, bool position, bool rotation, bool scale) {
  if (frame < 0 || frame > keys->frame_count) return;
  AnimationKeys& edited = keys.Edit();
  edited.positions.Set(frame, position, LocalPosition());
  edited.rotations.Set(frame, rotation, LocalRotation());
  edited.scales.Set(frame, scale, {sx, sy, sz});
}

Quaternion Bone::LocalRotation() const {
  Quaternion rotation = RotationQuaternion(WithBasis(rotmat));
  // pose_rot ends up in QuatToMat, which takes w with the other sign.
  rotation.w = -rotation.w;
  return rotation;
}

void Bone::Place(const Vector& position, const Quaternion& rotation) {
  Matrix turn;
  QuatToMat(rotation, turn);
  rotmat = Basis(turn);
  position.FlipZ().Store(px, py, pz);
  UpdatePoseMatrix();
}

void Bone::UpdatePoseMatrix() {
  Matrix local = WithBasis(rotmat);
  SetTranslation(local, LocalPosition());
  const Bone* above = From(parent);
  pose_matrix = above ? above->pose_matrix * local : local;
}

}  // namespace veltrim
