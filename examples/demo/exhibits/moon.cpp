// A geosphere: a small, lumpy moon, with one map for its heights and its colours.

#include <cmath>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

constexpr int kSize = 256;

/// Evens out towards the poles.
float HeightAt(float u, float v) { return 0.5f + 1.6f * (Noise(u, v / 2, 8) - 0.5f) * std::sin(kPi * v); }

Color DustColor(float u, float v) {
  return Mix({0.55f, 0.5f, 0.62f}, {1, 0.95f, 0.88f}, 2.5f * HeightAt(u, v) - 0.6f);
}

}  // namespace

Animation BuildMoon() {
  Geosphere* moon = SculptPlanet(kSize, HeightAt);
  GeosphereHeight(moon, 0.12f);

  Texture* dust = PaintTexture(256, 0, DustColor);
  ScaleTexture(dust, kSize / 2, kSize / 2);
  EntityTexture(moon, dust, 0, 0, 0);
  EntityFX(moon, kNoFog, 0);
  ScaleEntity(moon, 0.14f, 0.14f, 0.14f, 0);
  PositionEntity(moon, 160, 62, 400, 0);
  return [=](float seconds) { RotateEntity(moon, 0, 150 + 2 * seconds, 0, 0); };
}

}  // namespace demo
