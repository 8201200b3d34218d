// Copies of one textured cube, which turn with their parent.

#include <algorithm>
#include <cmath>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

Color CrateColor(float u, float v) {
  constexpr float kBeam = 0.13f, kPlank = 0.2f;
  const auto wood = [](float along, float across, float brightness) {
    return Shade({0.86f, 0.58f, 0.3f}, brightness * (0.65f + 0.7f * Noise(along / 4, 4 * across, 8)));
  };
  const float to_side = std::min(u, 1 - u), to_end = std::min(v, 1 - v), to_brace = std::abs(u - v);
  // The order of the tests decides which timber lies on top: the beams at the v ends run the full
  // width, the side beams fit between them, and the brace shows just inside the frame.
  if (to_end < kBeam) return wood(u, v, 1);
  // Swapping u and v turns the grain along the beam.
  if (to_side < kBeam) return wood(v, u, 0.94f);
  if (to_brace < kBeam * 0.7f) return wood(u + v, u - v, 0.88f);

  const float to_shade = std::min(
      {to_side - kBeam, to_end - kBeam, to_brace - kBeam * 0.7f, 2 * std::abs(std::remainder(v, kPlank))});
  // Planks darken near a frame, a brace or a joint, and reach their full 0.72 at a distance of
  // 0.03.
  return wood(u, v, std::min(0.3f + 14 * to_shade, 0.72f));
}

}  // namespace

Animation BuildCrates(Entity* stand) {
  constexpr float kSide = 1.5f;
  Mesh* model = CreateCube(nullptr);
  // The base is at y = 0, so a crate at level 1 stands exactly on those at level 0.
  FitMesh(model, -kSide / 2, 0, -kSide / 2, kSide, kSide, kSide, 0);
  EntityTexture(model, PaintTexture(256, 0, CrateColor), 0, 0, 0);

  const struct {
    float x, level, z, yaw;
  } places[] = {{-0.9f, 0, -0.3f, 12}, {0.9f, 0, 0.2f, -14}, {0, 1, 0, 32}};
  Pivot* turntable = CreatePivot(stand);
  for (const auto& place : places) {
    Entity* crate = CopyEntity(model, turntable);
    PositionEntity(crate, place.x, place.level * kSide, place.z, 0);
    RotateEntity(crate, 0, place.yaw, 0, 0);
    CastShadow(crate);
  }
  // The model was just the source for the copies, so it goes once all three exist.
  FreeEntity(model);
  return [=](float seconds) { RotateEntity(turntable, 0, 10 * seconds, 0, 0); };
}

}  // namespace demo
