// A terrain: the hills around the courtyard, whose triangles are finer the nearer they are to the camera.

#include <algorithm>
#include <cmath>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

constexpr int kSize = 256;
constexpr float kCourtyardRadius = 21;

/// u runs along x and v along -z, both from 0 to 1.
float HeightAt(float u, float v) {
  const float from_middle = kSize * std::hypot(u - 0.5f, v - 0.5f);
  const float rise = std::clamp((from_middle - kCourtyardRadius) / 45, 0.0f, 1.0f);
  return rise * std::max(1.3f * Noise(u, v, 11) - 0.27f, 0.08f);
}

Color GroundColor(float u, float v) {
  const float patches = Noise(u, v, 90);
  const Color grass = Mix({0.14f, 0.3f, 0.14f}, {0.5f, 0.56f, 0.22f}, 2.2f * patches - 0.6f);
  return Mix(grass, Shade({0.42f, 0.42f, 0.5f}, 2 * patches - 0.1f), 6 * HeightAt(u, v) + 2 * patches - 2.2f);
}

}  // namespace

void BuildHills() {
  Terrain* hills = CreateTerrain(kSize, nullptr);
  for (int x = 0; x < kSize; ++x) {
    for (int z = 0; z < kSize; ++z)
      ModifyTerrain(hills, x, z, HeightAt(static_cast<float>(x) / kSize, static_cast<float>(z) / kSize));
  }
  TerrainUpdateNormals(hills);
  ScaleEntity(hills, 1, 0.62f, 1, 0);
  // The flat middle lies just under the floor.
  PositionEntity(hills, -kSize / 2, -0.3f, kSize / 2, 0);

  Texture* ground = PaintTexture(1024, 0, GroundColor);
  ScaleTexture(ground, kSize, kSize);
  EntityTexture(hills, ground, 0, 0, 0);
}

}  // namespace demo
