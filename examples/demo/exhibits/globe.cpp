// Two texture layers on one sphere: clouds that drift over land and sea.

#include <cmath>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

constexpr int kLayOver = 1;

Color GroundColor(float u, float v) {
  // The map spans 360 degrees across but 180 down, so halving v keeps the patches from being
  // squashed.
  const float height = Noise(u, v / 2, 7) - 0.52f;
  // Tested first, so that ice covers sea as well as land. At height 0 it starts 0.1 from each
  // pole; a height of 0.15 brings it 0.05 further.
  if (std::abs(v - 0.5f) + height / 3 > 0.4f) return {1, 1, 1};
  if (height < 0) return Mix({0.15f, 0.55f, 0.85f}, {0.05f, 0.22f, 0.6f}, -8 * height);
  return Mix({0.3f, 0.65f, 0.25f}, {0.85f, 0.72f, 0.45f}, 6 * height);
}

// Alpha rises above 0 where the noise exceeds 0.55.
Color CloudColor(float u, float v) { return {0.9f, 0.88f, 0.86f, (Noise(u, v, 9) - 0.55f) * 4}; }

}  // namespace

Animation BuildGlobe(Entity* stand) {
  Mesh* foot = CreateCone(24, 0, stand);
  FitMesh(foot, -0.7f, 0, -0.7f, 1.4f, 2.6f, 1.4f, 0);
  Tint(foot, {0.25f, 0.27f, 0.33f});

  Mesh* globe = CreateSphere(24, stand);
  ScaleEntity(globe, 1.8f, 1.8f, 1.8f, 0);
  PositionEntity(globe, 0, 4.2f, 0, 0);
  Texture* clouds = PaintTexture(256, 0, CloudColor);
  TextureBlend(clouds, kLayOver);
  EntityTexture(globe, PaintTexture(512, 0, GroundColor), 0, 0, 0);
  EntityTexture(globe, clouds, 0, 1, 0);
  CastShadow(foot);
  CastShadow(globe);
  return [=](float seconds) {
    RotateEntity(globe, 0, 15 * seconds, 0, 0);
    // Shifts the clouds over the ground, once round in 50 seconds, on top of the globe's own turn
    // of 24 seconds.
    PositionTexture(clouds, 0.02f * seconds, 0);
  };
}

}  // namespace demo
