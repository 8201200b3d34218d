// A skinned mesh made in code: a chain of bones is posed by hand, recorded as keys, and played in a loop.

#include <algorithm>
#include <cmath>
#include <vector>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

constexpr int kBones = 8, kFrames = 180, kFramesPerKey = 10, kLoop = 1;
constexpr float kHeight = 3.6f, kBoneLength = kHeight / kBones;

Point Skin(float u, float v) {
  const float radius = 0.42f * std::pow(v, 0.7f), angle = 2 * kPi * u;
  return {radius * std::sin(angle), kHeight * (1 - v), -radius * std::cos(angle)};
}

Color SkinColor(float u, float v) {
  const float rings = 0.5f + 2 * std::sin(60 * v + 6 * Noise(u, v, 4));
  return Mix({0.55f, 0.16f, 0.62f}, {1, 0.62f, 0.45f}, rings * (1.1f - v));
}

/// A bone made in code moves its vertices from the mesh's origin. So each joint is two bones: one that bends,
/// and below it one that leads back to the origin, to which the vertices are bound.
std::vector<Bone*> CreateJoints(Mesh* mesh) {
  std::vector<Bone*> joints;
  for (int joint = 0; joint < kBones; ++joint) {
    Bone* bend = CreateBone(mesh, joints.empty() ? mesh : joints.back());
    PositionEntity(bend, 0, joints.empty() ? 0 : kBoneLength, 0, 0);
    PositionEntity(CreateBone(mesh, bend), 0, -joint * kBoneLength, 0, 0);
    joints.push_back(bend);
  }
  return joints;
}

void BindVertices(Mesh* mesh) {
  Surface* surface = GetSurface(mesh, 1);
  for (int vertex = 0; vertex < CountVertices(surface); ++vertex) {
    const float along = std::clamp(VertexY(surface, vertex) / kBoneLength - 0.5f, 0.0f, kBones - 1.0f);
    const int lower = std::min(static_cast<int>(along), kBones - 2);
    const float share = along - lower;
    SkinMesh(mesh, 1, vertex, 2 * lower + 2, 1 - share, 2 * lower + 4, share, 0, 0, 0, 0);
  }
}

}  // namespace

Animation BuildTentacle(Entity* stand) {
  Mesh* mesh = CreateSheet(16, 40, Skin, stand);
  EntityTexture(mesh, PaintTexture(128, 0, SkinColor), 0, 0, 0);
  EntityShininess(mesh, 0.6f, 0);
  const std::vector<Bone*> joints = CreateJoints(mesh);
  BindVertices(mesh);
  CastShadow(mesh);

  const int sway = AddAnimSeq(mesh, kFrames);
  for (int frame = 0; frame <= kFrames; frame += kFramesPerKey) {
    for (int joint = 1; joint < kBones; ++joint) {
      const float phase = 2 * kPi * frame / kFrames - 0.8f * joint, reach = 10 + 4 * joint;
      RotateEntity(joints[joint], 0.4f * reach * std::cos(phase), 0, reach * std::sin(phase), 0);
    }
    SetAnimKey(mesh, frame, 1, 1, 0);
  }
  Animate(mesh, kLoop, 1, sway, 0);
  return [](float) {};
}

}  // namespace demo
