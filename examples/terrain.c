/* A terrain from a height map, with trees and poles standing on it in world space. */
#include <math.h>
#include <stdio.h>
#include <veltrim.h>

#include "example.h"

enum { kDirectional = 1 };

/* TerrainX, TerrainY and TerrainZ drop a world point onto the ground, but answer in the terrain's own space,
 * which this terrain's scale and position make differ from the world's. TFormPoint brings the answer back. */
static void StandOnGround(Entity* thing, Terrain* terrain, float x, float z) {
  const float ground_x = TerrainX(terrain, x, 0, z), ground_y = TerrainY(terrain, x, 0, z),
              ground_z = TerrainZ(terrain, x, 0, z);
  TFormPoint(ground_x, ground_y, ground_z, terrain, NULL);
  PositionEntity(thing, TFormedX(), TFormedY(), TFormedZ(), 0);
}

/* Image row `row` and column `column` are the terrain's point (row, column), which lies at
 * (row, 30 * height, -column) in the terrain's space. */
static Mesh* CreatePole(Terrain* terrain, int row, int column, float red, float green, float blue) {
  Mesh* pole = CreateCylinder(8, 1, NULL);
  ScaleEntity(pole, 0.5f, 3, 0.5f, 0);
  EntityColor(pole, red, green, blue, 0);
  TFormPoint((float)row, 30 * TerrainHeight(terrain, row, column), (float)-column, terrain, NULL);
  PositionEntity(pole, TFormedX(), TFormedY() + 3, TFormedZ(), 0);
  return pole;
}

int main(int argc, char** argv) {
  if (!ExampleOpen("terrain", argc, argv)) return 1;
  Camera* camera = CreateCamera(NULL);
  PositionEntity(camera, 0, 44, -58, 0);
  RotateEntity(camera, -42, 0, 0, 0);
  CameraClsColor(camera, 0.55f, 0.65f, 0.8f);
  RotateEntity(CreateLight(kDirectional, NULL), -30, -60, 0, 0);

  /* hills.png is 256 pixels wide, and so is the terrain. It is scaled to 64 units along x and z, with
   * heights of up to 9 units, and moved to lie around the world's origin. */
  Terrain* terrain = LoadTerrain(ExampleFile("hills.png"), NULL);
  ScaleEntity(terrain, 0.25f, 0.3f, 0.25f, 0);
  PositionEntity(terrain, -32, 0, 32, 0);
  EntityColor(terrain, 0.45f, 0.6f, 0.3f, 0);
  TerrainUpdateNormals(terrain);

  /* Poles mark the brightest pixel of the map, row 64 and column 176, in red, and three of its corners: the
   * top left in white, the top right (row 0, column 255) in yellow and the bottom left (row 255, column 0)
   * in blue. */
  Mesh* peak = CreatePole(terrain, 64, 176, 0.9f, 0.15f, 0.1f);
  CreatePole(terrain, 0, 0, 1, 1, 1);
  CreatePole(terrain, 0, 255, 1, 0.85f, 0.1f);
  CreatePole(terrain, 255, 0, 0.2f, 0.3f, 0.9f);
  printf("row 64, column 176 stands at x = %.1f, z = %.1f\n", EntityX(peak, 1), EntityZ(peak, 1));

  /* A ring of trees, cones moved up within their meshes so that each stands on its origin. */
  for (int i = 0; i < 12; ++i) {
    Mesh* tree = CreateCone(8, 1, NULL);
    PositionMesh(tree, 0, 1, 0);
    ScaleEntity(tree, 1.2f, 2.5f, 1.2f, 0);
    EntityColor(tree, 0.15f, 0.35f, 0.15f, 0);
    const float angle = 0.5236f * i;
    StandOnGround(tree, terrain, 14 * cosf(angle), 14 * sinf(angle));
    if (i == 0) printf("the tree at x = 14, z = 0 stands at y = %.2f\n", EntityY(tree, 1));
  }

  while (ExampleRunning()) {
    UpdateWorld(1);
    RenderWorld();
  }
  return ExampleClose();
}
