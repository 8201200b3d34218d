// A mesh whose vertices move in every frame, cut to shape by a masked texture.

#include <cmath>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

constexpr float kPoleHeight = 7, kClothWidth = 3.6f, kClothHeight = 2;

Color ClothColor(float u, float v) {
  const float from_middle = std::abs(v - 0.5f);
  // The factor 3.6 is the cloth's width, which turns u into units of length. The band is a V with
  // its point at v = 0.72, and v > 0.2 cuts off its arms.
  const bool in_emblem = v > 0.2f && std::abs(std::abs(u - 0.36f) * 3.6f - (0.72f - v)) < 0.11f;
  Color color = in_emblem || from_middle > 0.44f ? Color{1, 0.93f, 0.78f} : Color{0.85f, 0.12f, 0.16f};
  // Cuts a notch into the free end: it starts at u = 0.76 in the middle and runs out at u = 1
  // shortly before the upper and lower edges.
  color.alpha = u - 0.55f * from_middle < 0.76f ? 1 : 0;
  return color;
}

Shape ClothAt(float seconds) {
  return [=](float u, float v) {
    // The root of u is 0 at the pole, so that edge stays fixed while the wave grows towards the
    // free end.
    const float wave = std::sin(9 * u + 2 * v - 4 * seconds) * std::sqrt(u);
    return Point{kClothWidth * u, kPoleHeight - 0.2f - kClothHeight * v - 0.3f * u * u + 0.08f * wave,
                 0.3f * wave};
  };
}

}  // namespace

Animation BuildBanner(Entity* stand) {
  Mesh* pole = CreateCylinder(12, 1, stand);
  // Fitting changes the vertices and not the entity's scale, so the knob, a child of the pole, can
  // be placed in the stand's units.
  FitMesh(pole, -0.07f, 0, -0.07f, 0.14f, kPoleHeight, 0.14f, 0);
  Mesh* knob = CreateSphere(8, pole);
  FitMesh(knob, -0.17f, kPoleHeight - 0.1f, -0.17f, 0.34f, 0.34f, 0.34f, 0);
  Tint(knob, {1, 0.75f, 0.25f});
  CastShadow(pole);
  CastShadow(knob);

  Mesh* cloth = CreateSheet(24, 10, ClothAt(0), stand);
  EntityTexture(cloth, PaintTexture(256, kMasked | kClamped, ClothColor), 0, 0, 0);
  EntityFX(cloth, kTwoSided, 0);
  RotateEntity(cloth, 0, -10, 0, 0);
  return [=](float seconds) { ReshapeSheet(cloth, ClothAt(seconds)); };
}

}  // namespace demo
