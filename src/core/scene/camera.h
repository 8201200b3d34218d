#pragma once

#include "collision/geometry/frustum.h"
#include "core/base/userdata.h"
#include "core/scene/entity.h"
#include "core/scene/global.h"
#include "core/scene/render_list.h"

namespace veltrim {

struct ProjectionMode {
  static constexpr int perspective = 1, orthographic = 2;
};

/// What the host sets on a camera, and what a copy takes over.
struct CameraSettings {
  int vx = 0, vy = 0, vwidth = Global::width, vheight = Global::height;  ///< From the window's bottom left.
  float cls_r = 0, cls_g = 0, cls_b = 0;
  bool cls_color = true, cls_zbuffer = true;
  float range_near = 1, range_far = 1000;
  float zoom = 1;
  int proj_mode = ProjectionMode::perspective;  ///< Any other mode draws with the identity.
  bool fog_mode = false;
  float fog_r = 0, fog_g = 0, fog_b = 0;
  float fog_range_near = 1, fog_range_far = 1000;
};

class Camera : public Entity, public CameraSettings, public HasUserdata<Camera> {
 public:
  static inline StaticList<Camera> cam_list;
  static inline RenderList render_list;
  /// The last CameraProject: pixels from the viewport's top left, and depth 0..1.
  static inline float projected_x = 0, projected_y = 0, projected_z = 0;

  ~Camera() override;
  static Camera* CreateCamera(Entity* parent);
  Entity* StartCopy() override;
  void FinishCopy(Entity& source, Entity* new_parent) override;

  void CameraViewport(int x, int y, int width, int height);
  void CameraRange(float nearest, float farthest);
  void CameraZoom(float factor);
  void CameraProjMode(int mode);
  void CameraClsColor(float red, float green, float blue) { cls_r = red, cls_g = green, cls_b = blue; }
  void CameraClsMode(bool color, bool depth) { cls_color = color, cls_zbuffer = depth; }
  void CameraGetClsMode(bool& color, bool& depth) const { color = cls_color, depth = cls_zbuffer; }
  void CameraFogMode(bool on) { fog_mode = on; }
  void CameraFogColor(float red, float green, float blue) { fog_r = red, fog_g = green, fog_b = blue; }
  void CameraFogRange(float start, float end) { fog_range_near = start, fog_range_far = end; }
  float* CameraProjMatrix() { return proj_mat.data(); }

  /// As the camera stood at its last render. The point is in command world space.
  void CameraProject(const Vector& point);
  static float ProjectedX() { return projected_x; }
  static float ProjectedY() { return projected_y; }
  static float ProjectedZ() { return projected_z; }
  /// 0 outside the last render's frustum; otherwise how far the entity reaches past the near plane.
  float EntityInFrustum(Entity* entity) const;
  float EntityInView(Entity* entity) const { return EntityInFrustum(entity); }

  /// Sets GL's viewport, fog and matrices for this camera, and clears. Inside a gl::DrawScope.
  void Update() override;
  /// The whole pass, as Global::camera_in_use (core/frame/render_pass.cpp). Inside a gl::DrawScope.
  void Render() override;

  void RenderListAdd(Drawable& drawable, int draw_order, bool blended) const {
    render_list.Add(drawable, draw_order, blended);
  }
  void RenderListAdd(Entity& entity, bool blended) const { RenderListAdd(entity, entity.order, blended); }

  Matrix mod_mat;  ///< The view matrix of the last Update.
  Matrix proj_mat;
  Frustum frustum;  ///< Of the last Update.

 private:
  void JoinCameras();
  void UpdateProjMatrix();
  void UpdateView();
  void ExtractFrustum() { frustum = Frustum::FromClipMatrix(proj_mat * mod_mat); }
  float Aspect() const { return static_cast<float>(vwidth) / static_cast<float>(vheight); }
  /// Half the vertical field of view, in radians.
  float HalfAngle() const;
  void Clear() const;
  void ApplyFog() const;
  void accPerspective(float fovy, float aspect) const;
  void accFrustum(float left, float right, float bottom, float top) const;

  ListLink<Camera> camera_link_;
};

inline bool CompareEntityOrder(const Entity* a, const Entity* b) { return a->order > b->order; }

}  // namespace veltrim
