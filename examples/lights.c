/* Lighting is worked out at the vertices only. One point light hangs just above the seam between two pads of
 * the same size: the left one is a single square, the right one a grid of 32 x 32 squares. */
#include <stdio.h>
#include <veltrim.h>

#include "example.h"

enum { kDirectional = 1, kPoint = 2, kFullBright = 1 };

/* A square pad from x0 to x0 + 4 and z -2 to 2, facing up, cut into cells x cells squares. */
static Mesh* CreatePad(float x0, int cells) {
  Mesh* pad = CreateMesh(NULL);
  Surface* surface = CreateSurface(pad, NULL);
  const float side = 4.0f / cells;
  for (int i = 0; i <= cells; ++i) {
    for (int j = 0; j <= cells; ++j) AddVertex(surface, x0 + i * side, 0.01f, j * side - 2, 0, 0, 0);
  }
  for (int i = 0; i < cells; ++i) {
    for (int j = 0; j < cells; ++j) {
      const int corner = i * (cells + 1) + j, next_column = corner + cells + 1;
      AddTriangle(surface, corner, corner + 1, next_column + 1); /* clockwise from above */
      AddTriangle(surface, corner, next_column + 1, next_column);
    }
  }
  UpdateNormals(pad);
  EntityColor(pad, 0.8f, 0.8f, 0.8f, 0);
  return pad;
}

int main(int argc, char** argv) {
  if (!ExampleOpen("lights", argc, argv)) return 1;
  Camera* camera = CreateCamera(NULL);
  PositionEntity(camera, 0, 3.8f, -4.8f, 0);
  RotateEntity(camera, -40, 0, 0, 0);
  CameraClsColor(camera, 0.1f, 0.1f, 0.15f);
  AmbientLight(0.2f, 0.2f, 0.2f);

  /* The ground is two triangles 100,000 units wide, so its corners are far from any point light. A
   * directional light reaches every vertex alike, which is what large flat ground needs. */
  EntityColor(CreatePlane(NULL), 0.45f, 0.6f, 0.35f, 0);
  Light* sun = CreateLight(kDirectional, NULL);
  RotateEntity(sun, -60, -20, 0, 0);
  LightColor(sun, 0.6f, 0.55f, 0.5f);

  Mesh* coarse = CreatePad(-4, 1); /* one square, 4 x 4 units */
  Mesh* fine = CreatePad(0, 32);   /* the same, cut into 32 x 32 squares */
  printf("lit at %d vertices on the left and %d on the right\n", CountVertices(GetSurface(coarse, 1)),
         CountVertices(GetSurface(fine, 1)));

  /* A point light's strength is its range over the distance, so within the range it is more than full and
   * the colour saturates: here out to a little under 1.4 units around the lamp's foot. */
  const float height = 0.8f, range = 1.6f;
  Light* lamp = CreateLight(kPoint, NULL);
  PositionEntity(lamp, 0, height, 0, 0); /* 0.8 above the seam between them */
  LightRange(lamp, range);               /* 1.6 */
  LightColor(lamp, 1, 0.85f, 0.6f);
  Mesh* bulb = CreateSphere(8, lamp);
  ScaleEntity(bulb, 0.08f, 0.08f, 0.08f, 0);
  EntityFX(bulb, kFullBright, 0);

  while (ExampleRunning()) {
    UpdateWorld(1);
    RenderWorld();
  }
  return ExampleClose();
}
