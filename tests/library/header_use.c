/* Only compiled, as C and as C++: the header beside the system's, and handles passed without casts. */
#ifdef _WIN32
#include <windows.h>
#endif
#include <GL/gl.h>
#include <veltrim.h>

Entity* BuildScene(void) {
  Camera* camera = CreateCamera(0);
  Mesh* cube = CreateCube(camera);
  PointEntity(camera, cube, 0);
  return cube;
}
