/* Picking with the mouse: whatever lies under the pointer lights up, and a pin shows where and which way its
 * surface faces. Without a window the pointer rests in the middle, behind a pane of glass. */
#include <stdio.h>
#include <veltrim.h>

#include "example.h"

enum { kDirectional = 1, kSphere = 1, kPolygons = 2, kBox = 3, kUp = 2 };

typedef struct {
  Mesh* mesh;
  float red, green, blue;
} Thing;

static Mesh* CreateThing(Thing* thing, Mesh* mesh, const char* name, float x, float red, float green,
                         float blue) {
  NameEntity(mesh, name);
  PositionEntity(mesh, x, 1, 0, 0);
  EntityColor(mesh, red, green, blue, 0);
  *thing = (Thing){mesh, red, green, blue};
  return mesh;
}

int main(int argc, char** argv) {
  if (!ExampleOpen("picking", argc, argv)) return 1;
  Camera* camera = CreateCamera(NULL);
  PositionEntity(camera, -2.5f, 3, -6, 0);
  CameraClsColor(camera, 0.55f, 0.65f, 0.8f);
  RotateEntity(CreateLight(kDirectional, NULL), -40, -30, 0, 0);
  EntityColor(CreatePlane(NULL), 0.5f, 0.5f, 0.45f, 0);

  /* What picks see depends on the pick mode, not on the shape: the crate's own triangles, a sphere around
   * the ball that is larger than the ball, and the barrel's box. */
  Thing things[3];
  Mesh* crate = CreateThing(&things[0], CreateCube(NULL), "crate", 0, 0.7f, 0.5f, 0.3f);
  EntityPickMode(crate, kPolygons);
  PointEntity(camera, crate, 0);
  Mesh* ball = CreateThing(&things[1], CreateSphere(16, NULL), "ball", -2.6f, 0.3f, 0.5f, 0.8f);
  ScaleEntity(ball, 0.8f, 0.8f, 0.8f, 0);
  EntityRadius(ball, 1.2f, 0);
  EntityPickMode(ball, kSphere);
  Mesh* barrel = CreateThing(&things[2], CreateCylinder(16, 1, NULL), "barrel", 2.6f, 0.4f, 0.6f, 0.3f);
  EntityPickMode(barrel, kBox);

  /* Pick mode 0, the default: the glass is not picked, and the line goes on to what is behind it. */
  Mesh* glass = CreateCube(NULL);
  ScaleEntity(glass, 1.2f, 1.2f, 0.05f, 0);
  PositionEntity(glass, -0.7f, 1.7f, -2, 0);
  EntityColor(glass, 0.7f, 0.9f, 1, 0);
  EntityAlpha(glass, 0.35f, 0);

  Mesh* pin = CreateCylinder(8, 1, NULL);
  PositionMesh(pin, 0, 1, 0);
  ScaleEntity(pin, 0.04f, 0.5f, 0.04f, 0);
  EntityColor(pin, 0.9f, 0.1f, 0.1f, 0);

  while (ExampleRunning()) {
    UpdateWorld(1);
    /* CameraPick sees the camera as it stood at the last render, and counts y from the bottom. */
    Entity* picked = ExampleFrame() > 1 ? CameraPick(camera, ExampleMouseX(), ExampleMouseY()) : NULL;
    for (int i = 0; i < 3; ++i) {
      const float glow = things[i].mesh == picked ? 0.25f : 0;
      EntityColor(things[i].mesh, things[i].red + glow, things[i].green + glow, things[i].blue + glow, 0);
    }
    if (picked) {
      ShowEntity(pin);
      PositionEntity(pin, PickedX(), PickedY(), PickedZ(), 0);
      AlignToVector(pin, PickedNX(), PickedNY(), PickedNZ(), kUp, 1);
    } else {
      HideEntity(pin);
    }
    RenderWorld();
  }
  if (PickedEntity()) {
    printf("picked %s at %.2f, %.2f, %.2f, facing %.2f, %.2f, %.2f\n", EntityName(PickedEntity()), PickedX(),
           PickedY(), PickedZ(), PickedNX(), PickedNY(), PickedNZ());
  }
  return ExampleClose();
}
