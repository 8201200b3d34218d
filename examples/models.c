/* Two loaded, animated models: an MD2 model with its skin, and a B3D model with bones. */
#include <stdio.h>
#include <veltrim.h>

#include "example.h"

enum { kDirectional = 1, kColor = 1, kLoop = 1 };

int main(int argc, char** argv) {
  if (!ExampleOpen("models", argc, argv)) return 1;
  Camera* camera = CreateCamera(NULL);
  PositionEntity(camera, 2, 1.6f, -3.2f, 0);
  Pivot* middle = CreatePivot(NULL);
  PositionEntity(middle, 0, 0.9f, 0, 0);
  PointEntity(camera, middle, 0);
  CameraClsColor(camera, 0.55f, 0.65f, 0.8f);
  RotateEntity(CreateLight(kDirectional, NULL), -45, -30, 0, 0);
  EntityColor(CreatePlane(NULL), 0.45f, 0.55f, 0.35f, 0);

  /* An MD2 model keeps the file's axes: it stands along +z and looks along +x. Its first frame is frame 0,
   * and the skin is yours to put on. */
  Mesh* walker = LoadAnimMesh(ExampleFile("walker.md2"), NULL);
  printf("walker.md2: %.2f wide, %.2f high, %.2f deep, frames 0 to %d\n", MeshWidth(walker),
         MeshHeight(walker), MeshDepth(walker), AnimLength(walker));
  EntityTexture(walker, LoadTexture(ExampleFile("walker.png"), kColor), 0, 0, 0);
  RotateEntity(walker, 90, -90, 0, 0); /* upright, looking along -z at the camera */
  PositionEntity(walker, -0.8f, 0, 0, 0);
  Animate(walker, kLoop, 0.25f, 0, 0);

  /* A B3D model stands along +y and looks along +z. Its frames keep the file's numbers, and sequence 0 runs
   * from 0 to the count in the file. This file's keys start at frame 1, as exporters write them, so frame 0
   * holds frame 1's pose and a loop over sequence 0 would pause there: play a sequence from 1. */
  Mesh* figure = LoadAnimMesh(ExampleFile("figure.b3d"), NULL);
  Bone* leg = FindChild(figure, "right_leg");
  SetAnimTime(figure, 0, 0);
  const float pitch_at_0 = EntityPitch(leg, 0);
  SetAnimTime(figure, 1, 0);
  printf("figure.b3d: %.2f wide, %.2f high, %.2f deep, frames 0 to %d, right leg at %.1f and %.1f degrees\n",
         MeshWidth(figure), MeshHeight(figure), MeshDepth(figure), AnimLength(figure), pitch_at_0,
         EntityPitch(leg, 0));
  TurnEntity(figure, 0, 180, 0, 0); /* to look along -z */
  PositionEntity(figure, 0.8f, 0, 0, 0);
  Animate(figure, kLoop, 0.5f, ExtractAnimSeq(figure, 1, AnimLength(figure), 0), 0);

  while (ExampleRunning()) {
    UpdateWorld(1);
    RenderWorld();
  }
  return ExampleClose();
}
