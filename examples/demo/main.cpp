// A courtyard of exhibits, each showing one thing that the engine does.

#include <cmath>

#include "courtyard.h"
#include "exhibits/exhibits.h"
#include "frame_loop.h"
#include "glow.h"

namespace demo {
namespace {

const struct {
  Animation (*build)(Entity* stand);
  float x, z, plinth_radius;
} kExhibits[] = {
    {BuildKnot, 0, 0, 2.6f},          {BuildCrates, -7, -1, 2.2f}, {BuildGlass, 7, -1, 2.2f},
    {BuildBanner, -8, 8, 0.9f},       {BuildGlobe, 6.5f, 8, 1.5f}, {BuildTentacle, -3.6f, 7, 1.1f},
    {BuildTree, -14.5f, 11, 1.5f},    {BuildLava, 13, 9, 2.2f},    {BuildPyramid, 3.3f, -7, 0.7f},
    {BuildBrazier, -3.3f, -10, 0.7f}, {BuildBowl, 0, -6.2f, 1.8f},
};

Camera* CreateView(Entity* boom) {
  Camera* camera = CreateCamera(boom);
  PositionEntity(camera, 0, 5.2f, -17.5f, 0);
  RotateEntity(camera, -9, 0, 0, 0);
  CameraZoom(camera, 1.55f);
  // A fluid's cubes are halvings of the far range, and this one makes those of the lava small.
  CameraRange(camera, 1, 1600);
  return camera;
}

host::Scene BuildScene(const std::vector<std::string>&) {
  Pivot* boom = CreatePivot(nullptr);
  Camera* camera = CreateView(boom);
  BuildCourtyard(camera);
  BuildHills();

  std::vector<Animation> animations{BuildMoon()};
  for (const auto& exhibit : kExhibits) {
    animations.push_back(exhibit.build(CreateStand(exhibit.x, exhibit.z, exhibit.plinth_radius)));
  }
  return {camera,
          [=](float seconds) {
            RotateEntity(boom, 0, 25 * std::sin(0.2f * (seconds - 1.5f)), 0, 0);
            for (const Animation& animate : animations) animate(seconds);
          },
          BuildGlow(camera)};
}

}  // namespace
}  // namespace demo

int main(int argc, char** argv) {
  return host::Run(
      {"demo", {}, demo::BuildScene, "Shows a courtyard with lit, textured and shadowed exhibits."}, argc,
      argv);
}
