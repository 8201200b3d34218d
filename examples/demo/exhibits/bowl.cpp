// A bowl that MeshCSG cuts out of a block, and marbles that slide around in it by collisions.

#include <cmath>
#include <vector>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

constexpr int kSubtract = 0, kIntersect = 2;
constexpr int kMarbleType = 1, kBowlType = 2;
constexpr int kAgainstSpheres = 1, kAgainstPolygons = 2, kSlide = 2;

Mesh* Painted(Mesh* mesh, Color color) {
  Brush* paint = CreateBrush(color.red, color.green, color.blue);
  PaintMesh(mesh, paint);
  FreeBrush(paint);
  return mesh;
}

/// Frees both operands.
Mesh* Combine(Mesh* a, Mesh* b, int method) {
  Mesh* result = MeshCSG(a, b, method);
  FreeEntity(a);
  FreeEntity(b);
  return result;
}

Mesh* CarveBowl(Entity* stand) {
  // MeshCSG leaves out the thinnest pieces, so the carving is done on a large scale.
  constexpr float kEnlargement = 100;
  const auto tool = [](Mesh* mesh, Color color, Point centre, Point half_size) {
    ScaleMesh(mesh, half_size.x, half_size.y, half_size.z);
    PositionMesh(mesh, centre.x, centre.y, centre.z);
    ScaleEntity(mesh, kEnlargement, kEnlargement, kEnlargement, 0);
    return Painted(mesh, color);
  };
  constexpr Color kStone{0.2f, 0.5f, 0.55f}, kCorners{0.14f, 0.36f, 0.44f}, kGlaze{1, 0.9f, 0.7f};
  Mesh* block = tool(CreateCube(nullptr), kStone, {0, 0.4f, 0}, {1.4f, 0.4f, 1.4f});
  Mesh* rounding = tool(CreateCylinder(40, 1, nullptr), kCorners, {}, {1.7f, 1, 1.7f});
  Mesh* hollow = tool(CreateSphere(20, nullptr), kGlaze, {0, 1.3f, 0}, {1.42f, 1.05f, 1.42f});
  Mesh* bowl = Combine(Combine(block, rounding, kIntersect), hollow, kSubtract);

  ScaleMesh(bowl, 1 / kEnlargement, 1 / kEnlargement, 1 / kEnlargement);
  EntityParent(bowl, stand, 0);
  EntityType(bowl, kBowlType, 0);
  return bowl;
}

Entity* CreateMarble(Color color, float angle, Entity* bowl) {
  constexpr float kRadius = 0.22f;
  Mesh* marble = CreateSphere(12, bowl);
  ScaleMesh(marble, kRadius, kRadius, kRadius);
  Tint(marble, color);
  EntityShininess(marble, 0.6f, 0);
  PositionEntity(marble, 0.7f * std::cos(angle), 1.2f, 0.7f * std::sin(angle), 0);
  EntityRadius(marble, kRadius, kRadius);
  EntityType(marble, kMarbleType, 0);
  return marble;
}

}  // namespace

Animation BuildBowl(Entity* stand) {
  Mesh* bowl = CarveBowl(stand);
  RotateEntity(bowl, 0, 25, 0, 0);
  std::vector<Entity*> marbles;
  for (Color color : {Color{0.9f, 0.15f, 0.15f}, {0.15f, 0.35f, 0.95f}, {0.15f, 0.7f, 0.25f}}) {
    marbles.push_back(CreateMarble(color, 2 * kPi / 3 * marbles.size(), bowl));
  }
  Collisions(kMarbleType, kBowlType, kAgainstPolygons, kSlide);
  Collisions(kMarbleType, kMarbleType, kAgainstSpheres, kSlide);

  // Each marble is only pushed outwards and down; the bowl's shape makes its path.
  return [=](float seconds) {
    float angle = 2 * seconds;
    for (Entity* marble : marbles) {
      TranslateEntity(marble, 0.035f * std::cos(angle), -0.05f, 0.035f * std::sin(angle), 0);
      angle += 2 * kPi / marbles.size();
    }
  };
}

}  // namespace demo
