/* A host that needs no window: scripts/check-install builds it with the pkg-config line alone, and runs it
 * without LD_LIBRARY_PATH. */
#include <stdio.h>
#include <veltrim.h>

int main(void) {
  Entity* floor = CreatePlane(NULL);
  Entity* ball = CreatePivot(NULL);
  PositionEntity(ball, 0, 5, 0, 0);
  EntityType(ball, 1, 0);
  EntityType(floor, 2, 0);
  Collisions(1, 2, 2, 2);
  TranslateEntity(ball, 0, -10, 0, 0);
  UpdateWorld(1);
  printf("The ball rests at y = %.3f\n", EntityY(ball, 1));
  return 0;
}
