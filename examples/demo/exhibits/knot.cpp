// A mesh built from vertices and triangles, made metallic by a sphere map and highlights.

#include <cmath>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

/// A tube around a trefoil that winds on a ring in the plane z = 0.
Point KnotPoint(float u, float v) {
  constexpr float kRing = 1.55f, kWinding = 0.7f, kTube = 0.3f;
  // The last row and column land exactly on the first, so that the normals are smooth across the seams.
  const float along = 2 * kPi * std::fmod(u, 1.0f), around = 2 * kPi * std::fmod(v, 1.0f);
  const float turn = 2 * along, twist = 3 * along;

  // The path runs partly round the ring and partly round the winding; the tube's section is tilted to match.
  const float tilt = std::atan2(3 * kWinding, 2 * (kRing + kWinding * std::cos(twist)));
  const float outward = kWinding + kTube * std::cos(around), sideways = kTube * std::sin(around);
  const float across = sideways * std::cos(tilt), ahead = -sideways * std::sin(tilt);
  const float radius = kRing + outward * std::cos(twist) - across * std::sin(twist);
  return {radius * std::cos(turn) - ahead * std::sin(turn), radius * std::sin(turn) + ahead * std::cos(turn),
          outward * std::sin(twist) + across * std::cos(twist)};
}

/// What a golden ball would mirror: a streaked sky, a dark horizon, the floor, and a bright rim.
Color GoldColor(float u, float v) {
  const float from_middle = 2 * std::hypot(u - 0.5f, v - 0.5f);
  const float horizon = 0.54f + 0.06f * Noise(u, 0, 6);
  const Color sky = Mix({0.6f, 0.4f, 0.2f}, {1, 0.93f, 0.62f}, v / horizon + 2 * Noise(u, 3 * v, 3) - 1.2f);
  const Color floor =
      Mix({0.16f, 0.08f, 0.03f}, {0.85f, 0.55f, 0.16f}, 3 * (v - horizon) + Noise(u, v, 8) - 0.5f);
  return Mix(v < horizon ? sky : floor, {1, 0.9f, 0.65f}, 5 * (from_middle - 0.85f));
}

}  // namespace

Animation BuildKnot(Entity* stand) {
  Mesh* knot = CreateSheet(360, 32, KnotPoint, stand);
  PositionEntity(knot, 0, 3, 0, 0);
  Texture* gold = PaintTexture(256, kSphereMap, GoldColor);
  EntityTexture(knot, gold, 0, 0, 0);
  EntityColor(knot, 1.5f, 1.4f, 1, 0);
  EntityShininess(knot, 1, 0);
  CastShadow(knot);
  return [=](float seconds) { RotateEntity(knot, 0, 20 * seconds - 40, 12 * seconds, 0); };
}

}  // namespace demo
