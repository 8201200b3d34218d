/*
 * Turns a camera's settings into a projection, a view and a frustum, and loads them into GL for a
 * render. The setters here rebuild `proj_mat` at once, while the view matrix and frustum wait for
 * Update. CameraProject and EntityInFrustum read those stored results instead of recomputing them.
 */
#include "core/scene/camera.h"

#include <cmath>

#include "core/base/projection.h"
#include "core/gl/state.h"

namespace veltrim {
namespace {

float HalfHeightAt(float distance, float half_angle) {
  return distance / (std::cos(half_angle) / std::sin(half_angle));
}

}  // namespace

Camera::~Camera() {
  // Without this the global would dangle once the camera is freed.
  if (Global::camera_in_use == this) Global::camera_in_use = nullptr;
}

Camera* Camera::CreateCamera(Entity* parent) {
  Owned<Camera> camera = Create<Camera>("Camera", parent);
  camera->JoinCameras();
  return camera.release();
}

Entity* Camera::StartCopy() { return new Camera; }

void Camera::FinishCopy(Entity& source, Entity* new_parent) {
  Entity::FinishCopy(source, new_parent);
  // Only the settings are assigned; JoinCameras rebuilds the matrices and frustum from them and
  // from the `mat` set just above.
  static_cast<CameraSettings&>(*this) = static_cast<Camera&>(source);
  JoinCameras();
}

void Camera::JoinCameras() {
  cam_list.PushBack(this, camera_link_);
  // The projection comes first because UpdateView multiplies it into the frustum.
  UpdateProjMatrix();
  UpdateView();
}

void Camera::CameraViewport(int x, int y, int width, int height) {
  vx = x, vy = y, vwidth = width, vheight = height;
  UpdateProjMatrix();
}

void Camera::CameraRange(float nearest, float farthest) {
  range_near = nearest, range_far = farthest;
  UpdateProjMatrix();
}

void Camera::CameraZoom(float factor) {
  zoom = factor;
  UpdateProjMatrix();
}

void Camera::CameraProjMode(int mode) {
  proj_mode = mode;
  UpdateProjMatrix();
}

// The tangent is 1 / (aspect * zoom), so zoom fixes the horizontal field: an 800 by 600 viewport
// at zoom 1 has a half height of 0.75 and a half width of 1 per unit of distance, 90 degrees
// across.
float Camera::HalfAngle() const { return static_cast<float>(std::atan(1.0 / (Aspect() * zoom))); }

void Camera::UpdateProjMatrix() {
  const float n = range_near, f = range_far;
  const float top = HalfHeightAt(n, HalfAngle()), right = Aspect() * top;
  if (proj_mode == ProjectionMode::perspective) {
    proj_mat = {{{n / right, 0, 0, 0},
                 {0, n / top, 0, 0},
                 {0, 0, -(n + f) / (f - n), -1},
                 {0, 0, n * (f * -2) / (f - n), 0}}};
  } else if (proj_mode == ProjectionMode::orthographic) {
    // The box is sized at the near plane, so range_near scales an orthographic view too.
    proj_mat = {
        {{1 / right, 0, 0, 0}, {0, 1 / top, 0, 0}, {0, 0, -2 / (f - n), 0}, {0, 0, -(n + f) / (f - n), 1}}};
  }
}

void Camera::UpdateView() {
  mod_mat = mat.RigidInverse();
  ExtractFrustum();
}

void Camera::CameraProject(const Vector& point) {
  const int viewport[4] = {vx, vy, vwidth, vheight};
  Vector window;
  gluProject(point.x, point.y, -point.z, mod_mat, proj_mat, viewport, window.x, window.y, window.z);
  projected_x = window.x - vx;
  // GL counts up from the window's bottom: with vy 100 and vheight 200, a window y of 250 gives
  // 50.
  projected_y = static_cast<float>(vheight + vy) - window.y;
  projected_z = window.z;
}

float Camera::EntityInFrustum(Entity* entity) const {
  const Sphere sphere = entity->BoundingSphere();
  return frustum.Sees(sphere) ? frustum.planes[Frustum::kNear].DistanceTo(sphere.centre) + sphere.radius : 0;
}

void Camera::Update() {
  glViewport(vx, vy, vwidth, vheight);
  // glClear ignores the viewport, so the scissor confines it to this camera's rectangle.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vwidth, vheight);
  Clear();
  ApplyFog();
  accPerspective(2 * HalfAngle(), Aspect());
  UpdateView();
  gl::LoadModelView(mod_mat);
}

void Camera::Clear() const {
  if (!cls_color && !cls_zbuffer) return;
  glClearColor(cls_r, cls_g, cls_b, 1);
  // glClear leaves the depth buffer untouched while depth writes are masked off.
  gl::DepthMask(true);
  glClear((cls_color ? GL_COLOR_BUFFER_BIT : 0) | (cls_zbuffer ? GL_DEPTH_BUFFER_BIT : 0));
}

void Camera::ApplyFog() const {
  Global::fog_enabled = fog_mode;
  gl::Fog(fog_mode);
  if (!fog_mode) return;
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, fog_range_near);
  glFogf(GL_FOG_END, fog_range_far);
  glFogfv(GL_FOG_COLOR, Color{fog_r, fog_g, fog_b, 1}.data());
}

void Camera::accPerspective(float fovy, float aspect) const {
  const float top = HalfHeightAt(range_near, fovy * 0.5f), right = aspect * top;
  accFrustum(-right, right, -top, top);
}

void Camera::accFrustum(float left, float right, float bottom, float top) const {
  gl::MatrixMode(GL_PROJECTION);
  // glFrustum and glOrtho multiply the current matrix, so it has to start as the identity.
  glLoadIdentity();
  if (proj_mode == ProjectionMode::perspective) glFrustum(left, right, bottom, top, range_near, range_far);
  if (proj_mode == ProjectionMode::orthographic) glOrtho(left, right, bottom, top, range_near, range_far);
}

}  // namespace veltrim
