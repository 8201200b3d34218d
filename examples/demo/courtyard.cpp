/*
 * Builds the demo's surroundings and the plinths that exhibits stand on. One haze colour serves
 * both as the camera's fog and as the lowest part of the painted sky, so the distant floor fades
 * into the horizon without an edge. The fog's far distance also sets the size of the floor.
 */
#include "courtyard.h"

#include <algorithm>
#include <cmath>

#include "workshop.h"

namespace demo {
namespace {

constexpr Color kHaze{0.96f, 0.74f, 0.56f}, kZenith{0.1f, 0.27f, 0.56f};
constexpr float kHorizonDistance = 130;

Color SkyColor(float u, float v) {
  // Height is 1 at the top of the dome, 0 at the horizon (v = 0.5) and negative below, where max
  // keeps the square root valid. The zenith colour is reached at 1 / 4.5, about 0.22, and clouds
  // fade in over the lowest 0.04.
  const float height = 1 - 2 * v;
  const Color clear = Mix(kHaze, kZenith, std::sqrt(std::max(height, 0.0f) * 4.5f));
  const float cloud = (Noise(2 * u, 9 * v, 6) - 0.54f) * 3 * std::min(height * 25, 1.0f);
  return height > 0 ? Mix(clear, {1, 0.85f, 0.76f}, cloud) : kHaze;
}

void BuildSky() {
  Mesh* dome = CreateSphere(24, nullptr);
  // The camera is inside the dome, so its faces have to point inwards.
  FlipMesh(dome);
  ScaleEntity(dome, 600, 600, 600, 0);
  EntityTexture(dome, PaintTexture(1024, 0, SkyColor), 0, 0, 0);
  // At a radius of 600 the dome lies far beyond the fog's end at 130 and would vanish in plain
  // haze.
  EntityFX(dome, kFullBright | kNoFog, 0);
  EntityOrder(dome, 1, 0);
}

void BuildLights() {
  AmbientLight(0.38f, 0.38f, 0.46f);
  Light* sun = CreateLight(kDirectionalLight, nullptr);
  RotateEntity(sun, -36, -38, 0, 0);
  // Shadows fall away from a light's position, whatever its kind.
  MoveEntity(sun, 0, 0, -300);
  LightColor(sun, 0.95f, 0.8f, 0.62f);
}

/// Two tiles by two.
Color TileColor(float u, float v) {
  const bool is_dark = (u < 0.5f) != (v < 0.5f);
  const Color stone = is_dark ? Color{0.3f, 0.34f, 0.42f} : Color{0.56f, 0.56f, 0.6f};
  // The remainder is the signed distance to the nearest multiple of 0.5: u = 0.45 gives -0.05.
  // Full stone colour returns 1 / 130 of the texture away from a joint.
  const float to_joint = std::min(std::abs(std::remainder(u, 0.5f)), std::abs(std::remainder(v, 0.5f)));
  return Mix({0.16f, 0.16f, 0.2f}, Shade(stone, 0.75f + 0.5f * Noise(u, v, 8)), to_joint * 130);
}

void BuildFloor() {
  constexpr float kSide = 2.5f * kHorizonDistance, kTileSide = 2;
  Mesh* floor = CreateSheet(
      32, 32,
      [](float u, float v) {
        return Point{(u - 0.5f) * kSide, 0, (0.5f - v) * kSide};
      },
      nullptr);
  Texture* tiles = PaintTexture(512, 0, TileColor);
  // One repeat holds two tiles each way, so it has to span 4 of the floor's 325 units.
  ScaleTexture(tiles, 2 * kTileSide / kSide, 2 * kTileSide / kSide);
  EntityTexture(floor, tiles, 0, 0, 0);
}

}  // namespace

void BuildCourtyard(Camera* camera) {
  CameraFogMode(camera, 1);
  CameraFogColor(camera, kHaze.red, kHaze.green, kHaze.blue);
  CameraFogRange(camera, 20, kHorizonDistance);
  BuildSky();
  BuildLights();
  BuildFloor();
}

Entity* CreateStand(float x, float z, float plinth_radius) {
  constexpr float kStepHeight = 0.25f, kStepDepth = 0.3f;
  Pivot* stand = CreatePivot(nullptr);
  // Two steps of 0.25 lift the pivot to 0.5. The lower step reaches down to -0.5 from there,
  // exactly onto the floor.
  PositionEntity(stand, x, 2 * kStepHeight, z, 0);
  for (int below : {0, 1}) {
    const float radius = plinth_radius + below * kStepDepth;
    Mesh* step = CreateCylinder(48, 1, stand);
    FitMesh(step, -radius, -(below + 1) * kStepHeight, -radius, 2 * radius, kStepHeight, 2 * radius, 0);
    Tint(step, Shade({0.9f, 0.87f, 0.82f}, below ? 0.8f : 1));
    CastShadow(step);
  }
  return stand;
}

}  // namespace demo
