// A voxel sprite: a tree that is nothing but a 3D material, drawn as a stack of slices.

#include <cmath>
#include <memory>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

constexpr Color kAir{0, 0, 0, 0};

/// Each coordinate runs from -1 to 1, with y up.
Color TreeColor(Point at) {
  const struct {
    Point centre;
    float radius;
  } kBoughs[] = {{{0, 0.45f, 0}, 0.48f},
                 {{-0.45f, 0.1f, -0.2f}, 0.38f},
                 {{0.48f, 0.15f, -0.15f}, 0.36f},
                 {{0.05f, 0.1f, 0.48f}, 0.38f}};
  const float grain = Noise(at.x + 3.1f * at.z, at.y - 1.7f * at.z, 6);
  for (const auto& [centre, radius] : kBoughs) {
    const float height = at.y - centre.y;
    if (std::hypot(at.x - centre.x, height, at.z - centre.z) > radius + 0.25f * (grain - 0.5f)) continue;
    return Mix({0.05f, 0.25f, 0.12f}, {0.6f, 0.85f, 0.25f}, grain + 0.5f * height / radius);
  }
  const float trunk_radius = 0.09f + 0.12f * std::pow(at.y, 8.0f);
  const bool is_trunk = at.y < 0.2f && at.y > -0.96f && std::hypot(at.x, at.z) < trunk_radius;
  return is_trunk ? Shade({0.5f, 0.3f, 0.16f}, 0.3f + grain) : kAir;
}

}  // namespace

Animation BuildTree(Entity* stand) {
  constexpr int kReplace = 0;
  constexpr float kRadius = 3;
  // ClearWorld leaves materials, so this one goes with the animation.
  const std::shared_ptr<Material> material(PaintMaterial(64, kMasked, TreeColor), FreeTexture);
  TextureBlend(material.get(), kReplace);

  VoxelSprite* tree = CreateVoxelSprite(64, stand);
  VoxelSpriteMaterial(tree, material.get());
  ScaleEntity(tree, kRadius, kRadius, kRadius, 0);
  PositionEntity(tree, 0, 0.96f * kRadius, 0, 0);
  return [tree, material](float seconds) { RotateEntity(tree, 0, 10 * seconds, 0, 0); };
}

}  // namespace demo
