#pragma once

#include "core/base/copy_on_write.h"
#include "core/base/quaternion.h"
#include "core/base/userdata.h"
#include "core/scene/entity.h"
#include "mesh/model/key_track.h"

namespace veltrim {

/// A bone's keyframes, by absolute frame number.
struct AnimationKeys {
  int frame_count = -1;  ///< The last frame that can take a key.
  KeyTrack<Vector> positions;
  KeyTrack<Vector> scales;  ///< Kept, but no pose uses them.
  KeyTrack<Quaternion> rotations;

  std::size_t CountBytes() const {
    return positions.CountBytes() + scales.CountBytes() + rotations.CountBytes();
  }
  void Resize(int last_frame);
  /// Replaces the frames from `start` on with those of `later`.
  void Splice(int start, const AnimationKeys& later);
};

/// One joint of a mesh's skeleton. Unlike an entity's, all its positions are in GL space, and its rotations
/// are as QuatToMat takes them.
class Bone final : public Entity, public HasUserdata<Bone> {
 public:
  static Owned<Bone> New(Entity* parent) { return Create<Bone>(kClassName, parent); }
  /// Null for null or another kind. Every pose asks this of every parent, so it is quicker than dynamic_cast.
  static Bone* From(Entity* entity) {
    return entity && entity->class_name == +kClassName ? static_cast<Bone*>(entity) : nullptr;
  }

  /// The copy belongs to no mesh's skeleton.
  Entity* StartCopy() override;
  void FinishCopy(Entity& source, Entity* new_parent) override;

  /// Takes the pose at `time`, which lies within the frames `first` to `last`.
  void PoseAt(float time, int first, int last);
  /// Goes that fraction of the way from the last full pose to the keys of `frame`.
  void BlendTowards(int frame, float weight);
  /// Takes the entity's own position and rotation as the pose.
  void PoseByHand();
  /// Records the entity's own transform. A frame that the keys do not reach is ignored.
  void SetKey(int frame, bool position, bool rotation, bool scale);

  /// From the mesh's rest shape to the present pose.
  Matrix SkinMatrix() const { return pose_matrix * bind_inverse; }

  /// What a pose takes where there is no key.
  Vector rest_pos;
  Quaternion rest_rot{0, 0, 0, 0};
  /// As a model file gave them.
  Vector rest_scale, rest_angles;
  CopyOnWrite<AnimationKeys> keys;

  /// The last full pose, where the next transition starts.
  Vector pose_pos;
  Quaternion pose_rot{0, 0, 0, 0};
  /// The present pose and the inverse of the bind pose, in the mesh's space.
  Matrix pose_matrix, bind_inverse;

 private:
  static constexpr char kClassName[] = "Bone";

  Vector LocalPosition() const { return {px, py, -pz}; }
  Quaternion LocalRotation() const;
  void Place(const Vector& position, const Quaternion& rotation);
  void UpdatePoseMatrix();
};

}  // namespace veltrim
