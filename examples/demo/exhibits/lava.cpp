// A fluid: blobs that rise from a pool and melt into one surface wherever they come close.

#include <cmath>
#include <vector>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

/// As a sphere map: bright where the surface faces the viewer, and dark at its rim.
Color Glow(float u, float v) {
  const float rim = 2 * std::hypot(u - 0.45f, v - 0.42f);
  return Mix(Mix({1, 0.92f, 0.4f}, {1, 0.4f, 0.05f}, 1.8f * rim), {0.5f, 0.04f, 0.08f}, 2.2f * (rim - 0.5f));
}

}  // namespace

Animation BuildLava(Entity* stand) {
  Fluid* lava = CreateFluid();
  EntityFX(lava, kFullBright | kFlatShaded | kNoFog, 0);
  EntityTexture(lava, PaintTexture(128, kSphereMap, Glow), 0, 0, 0);

  PositionEntity(CreateBlob(lava, 1.2f, stand), 0, 0.8f, 0, 0);
  std::vector<Blob*> rising;
  for (const float charge : {0.8f, 0.7f, 0.6f}) rising.push_back(CreateBlob(lava, charge, stand));
  return [=](float seconds) {
    float phase = 0.5f * seconds;
    for (Blob* blob : rising) {
      PositionEntity(blob, 0.5f * std::cos(2 * phase), 4.4f + 3 * std::sin(phase), 0, 0);
      phase += 2.1f;
    }
  };
}

}  // namespace demo
