/*
 * Creates cameras and forwards their view, clearing, projection and fog settings. Projection takes
 * two steps: CameraProject is given a point and returns nothing, and the Projected functions
 * report the coordinates.
 */
#include "core/base/truncate.h"
#include "core/commands/command.h"
#include "core/scene/camera.h"

Camera* CreateCamera(Entity* parent) {
  return Guarded([&] { return Camera::CreateCamera(parent); });
}

void CameraViewport(Camera* cam, int x, int y, int width, int height) {
  cam->CameraViewport(x, y, width, height);
}

void CameraClsColor(Camera* cam, float red, float green, float blue) {
  cam->CameraClsColor(red, green, blue);
}

void CameraClsMode(Camera* cam, int cls_color, int cls_zbuffer) {
  cam->CameraClsMode(cls_color, cls_zbuffer);
}

void CameraRange(Camera* cam, float near_range, float far_range) { cam->CameraRange(near_range, far_range); }

void CameraZoom(Camera* cam, float zoom) { cam->CameraZoom(zoom); }

void CameraProjMode(Camera* cam, int mode) { cam->CameraProjMode(mode); }

void CameraFogMode(Camera* cam, int mode) { cam->CameraFogMode(mode); }

void CameraFogColor(Camera* cam, float red, float green, float blue) {
  cam->CameraFogColor(red, green, blue);
}

void CameraFogRange(Camera* cam, float near_range, float far_range) {
  cam->CameraFogRange(near_range, far_range);
}

void CameraProject(Camera* cam, float x, float y, float z) { cam->CameraProject({x, y, z}); }

// The three Projected functions are static and take no camera, so a host cannot ask them for the
// result of a particular one.
float ProjectedX(void) { return Camera::ProjectedX(); }

float ProjectedY(void) { return Camera::ProjectedY(); }

float ProjectedZ(void) { return Camera::ProjectedZ(); }

float* CameraProjMatrix(Camera* cam) { return cam->CameraProjMatrix(); }

// The fraction is dropped, so 0.7 becomes 0 and 2.9 becomes 2; a host that tests for nonzero sees
// nothing of values between 0 and 1.
int EntityInView(Entity* ent, Camera* cam) { return TruncateToInt(cam->EntityInView(ent)); }

VELTRIM_USERDATA_COMMANDS(Camera, Camera)
