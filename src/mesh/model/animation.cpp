#include "mesh/model/animation.h"

#include <algorithm>

#include "mesh/model/bone.h"

namespace veltrim {
namespace {

/// Bones go in the order of their numbers: a child sees its parent's new pose only if that comes first.
template <class Pose>
void PoseSkeleton(Mesh& mesh, Pose pose) {
  for (Joint& joint : mesh.EditBones()) {
    Bone* bone = joint.bone.get();
    if (!bone) continue;
    pose(*bone);
    joint.skin_matrix = bone->SkinMatrix();
  }
  mesh.MQ_Update();
  mesh.show_deformed = true;
  Animation::VertexDeform(mesh);
}

template <class Pose>
void PoseKeyFrames(Mesh& mesh, Pose pose) {
  mesh.show_deformed = true;
  mesh.ForEachAnimated([&](AnimatedSurface& animated, Surface& rest) { pose(animated, rest.geometry()); });
}

}  // namespace

void Animation::AnimateMesh(Mesh& mesh, float time, int first, int last) {
  if (mesh.anim == AnimKind::bones) {
    const float within = std::max<float>(first, std::min<float>(time, last));
    PoseSkeleton(mesh, [&](Bone& bone) { bone.PoseAt(within, first, last); });
  } else if (mesh.anim == AnimKind::vertex_keys) {
    PoseKeyFrames(mesh,
                  [&](AnimatedSurface& animated, const Geometry& rest) { animated.ShowTime(rest, time); });
  } else if (mesh.anim == AnimKind::baked) {
    mesh.ShowBakedFrame(TruncateToInt(time));
  }
}

void Animation::AnimateMesh2(Mesh& mesh, float weight, int first) {
  if (mesh.anim == AnimKind::bones) {
    PoseSkeleton(mesh, [&](Bone& bone) { bone.BlendTowards(first, weight); });
  } else if (mesh.anim == AnimKind::vertex_keys) {
    // The pose that the transition started from is gone, so each step covers its share of what is left.
    PoseKeyFrames(mesh, [&](AnimatedSurface& animated, const Geometry& rest) {
      animated.BlendTowards(rest, first, 1.0f / mesh.playback().anim_trans);
    });
  }
}

void Animation::AnimateMesh3(Mesh& mesh) {
  if (mesh.anim == AnimKind::bones) PoseSkeleton(mesh, [](Bone& bone) { bone.PoseByHand(); });
}

void Animation::VertexDeform(Mesh& mesh) {
  mesh.ForEachAnimated(
      [&](AnimatedSurface& animated, Surface& rest) { animated.Deform(rest.geometry(), mesh.bones()); });
}

}  // namespace veltrim
