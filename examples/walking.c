/* A character that walks in a circle over hilly ground, and slides along a wall that stands in its way. */
#include <stdio.h>
#include <veltrim.h>

#include "example.h"

enum { kDirectional = 1, kLoop = 1, kPolygons = 2, kSlide = 2, kSlideNoFartherThanMoved = 3 };
enum { kCharacter = 1, kGround = 2, kWall = 3 };

static const float kStepLength = 0.12f, kTurnDegrees = 1.2f, kFall = 0.2f;

int main(int argc, char** argv) {
  if (!ExampleOpen("walking", argc, argv)) return 1;
  Camera* camera = CreateCamera(NULL);
  PositionEntity(camera, -6.3f, 12, 4.5f, 0);
  RotateEntity(camera, -60, 180, 0, 0);
  CameraClsColor(camera, 0.55f, 0.65f, 0.8f);
  RotateEntity(CreateLight(kDirectional, NULL), -40, -60, 0, 0);

  Terrain* ground = LoadTerrain(ExampleFile("hills.png"), NULL);
  ScaleEntity(ground, 0.25f, 0.3f, 0.25f, 0);
  PositionEntity(ground, -32, 0, 32, 0);
  EntityColor(ground, 0.45f, 0.6f, 0.3f, 0);
  TerrainUpdateNormals(ground);
  EntityType(ground, kGround, 0);

  Mesh* wall = CreateCube(NULL);
  ScaleEntity(wall, 5, 0.8f, 0.3f, 0);
  RotateEntity(wall, 0, -25, 0, 0);
  PositionEntity(wall, -7, 1.4f, -1.5f, 0);
  EntityColor(wall, 0.75f, 0.7f, 0.65f, 0);
  EntityType(wall, kWall, 0);

  /* The collider is an ellipsoid around the body's origin, 2 high: the figure's feet are 1 below it. */
  Pivot* body = CreatePivot(NULL);
  PositionEntity(body, -3, 4, -6, 0);
  EntityRadius(body, 0.4f, 1);
  EntityType(body, kCharacter, 0);
  Mesh* figure = LoadAnimMesh(ExampleFile("figure.b3d"), body);
  PositionEntity(figure, 0, -1, 0, 0);
  Animate(figure, kLoop, 1.2f, ExtractAnimSeq(figure, 1, AnimLength(figure), 0), 0);

  /* Each rule sweeps the character on its own, in the order they were made, so the ground's comes last and
   * has the final say: the other way round, a slide along the wall can end in a slope, and the next step
   * then starts inside the ground and falls through it. On the ground, sliding stops at the length of the
   * horizontal move, so that the character does not slip down slopes under its own weight. */
  Collisions(kCharacter, kWall, kPolygons, kSlide);
  Collisions(kCharacter, kGround, kPolygons, kSlideNoFartherThanMoved);

  while (ExampleRunning()) {
    TurnEntity(body, 0, kTurnDegrees, 0, 0);
    MoveEntity(body, 0, 0, kStepLength);
    TranslateEntity(body, 0, -kFall, 0, 0);
    UpdateWorld(1);
    if (ExampleFrame() % 6 == 0) { /* a footprint */
      Mesh* mark = CreateSphere(6, NULL);
      ScaleEntity(mark, 0.15f, 0.15f, 0.15f, 0);
      PositionEntity(mark, EntityX(body, 1), EntityY(body, 1) - 1, EntityZ(body, 1), 0);
      EntityColor(mark, 0.9f, 0.2f, 0.1f, 0);
    }
    RenderWorld();
  }
  /* The ground under the body's centre, in the world. */
  const float x = EntityX(body, 1), z = EntityZ(body, 1);
  const float ground_x = TerrainX(ground, x, 0, z), ground_y = TerrainY(ground, x, 0, z),
              ground_z = TerrainZ(ground, x, 0, z);
  TFormPoint(ground_x, ground_y, ground_z, ground, NULL);
  printf("the feet are at y = %.3f, over ground at y = %.3f\n", EntityY(body, 1) - 1, TFormedY());
  return ExampleClose();
}
