// Blended meshes, drawn from far to near, around a point light.

#include <cmath>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

Entity* CreateGem(Color color, Entity* parent) {
  Mesh* gem = CreateCone(6, 0, parent);
  FitMesh(gem, -0.55f, 0, -0.55f, 1.1f, 1.1f, 1.1f, 0);
  // The cone has no base, so a copy turned upside down closes it into a double pyramid from -1.1
  // to 1.1. AddMesh puts the copy's triangles into the gem, after which the copy can be freed.
  Mesh* lower_half = CopyMesh(gem, nullptr);
  RotateMesh(lower_half, 180, 0, 0);
  AddMesh(lower_half, gem);
  FreeEntity(lower_half);

  Tint(gem, color);
  // Two-sided, so that the far faces show through the transparent near ones.
  EntityFX(gem, kFlatShaded | kTwoSided, 0);
  return gem;
}

Entity* CreateLamp(Entity* parent) {
  Light* lamp = CreateLight(kShadowlessPointLight, parent);
  LightColor(lamp, 0.5f, 0.75f, 1);
  LightRange(lamp, 0.8f);

  Mesh* bulb = CreateSphere(12, lamp);
  ScaleEntity(bulb, 0.3f, 0.3f, 0.3f, 0);
  EntityFX(bulb, kFullBright, 0);

  Mesh* halo = CreateSphere(16, lamp);
  EntityFX(halo, kFullBright, 0);
  EntityBlend(halo, kBlendAdd, 0);
  const auto glow = [](float u, float v) {
    // Black adds nothing under additive blending, so the halo has no visible edge: the mix reaches
    // black at 0.476 from the middle, just inside the sphere map's rim at 0.5.
    return Mix({0.35f, 0.65f, 1}, {0, 0, 0}, std::sqrt(std::hypot(u - 0.5f, v - 0.5f) * 2.1f));
  };
  EntityTexture(halo, PaintTexture(64, kSphereMap, glow), 0, 0, 0);
  return lamp;
}

}  // namespace

Animation BuildGlass(Entity* stand) {
  constexpr float kAlpha = 0.55f;
  constexpr Color kColors[] = {{1, 0.15f, 0.3f, kAlpha},
                               {0.1f, 0.9f, 0.5f, kAlpha},
                               {0.2f, 0.45f, 1, kAlpha},
                               {1, 0.75f, 0.1f, kAlpha},
                               {0.75f, 0.3f, 1, kAlpha}};
  Entity* lamp = CreateLamp(stand);
  float angle = 0;
  for (const Color& color : kColors) {
    // Five gems stand 72 degrees apart.
    angle += 2 * kPi / std::size(kColors);
    // The gems are children of the lamp, so moving and turning the lamp below carries the whole
    // ring along.
    PositionEntity(CreateGem(color, lamp), 1.6f * std::cos(angle), -0.3f, 1.6f * std::sin(angle), 0);
  }
  return [=](float seconds) {
    PositionEntity(lamp, 0, 2 + 0.2f * std::sin(1.5f * seconds), 0, 0);
    RotateEntity(lamp, 0, 30 * seconds + 20, 0, 0);
  };
}

}  // namespace demo
