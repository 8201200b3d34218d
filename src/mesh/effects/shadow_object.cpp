#include "mesh/effects/shadow_object.h"

#include "core/gl/state.h"
#include "core/scene/camera.h"
#include "core/scene/light.h"
#include "mesh/effects/screen_quad.h"
#include "mesh/effects/stencil_counting.h"
#include "mesh/model/mesh.h"

namespace veltrim {
namespace {

constexpr float kShadowCover = 0.5f;
/// In steps of the depth buffer. It keeps a volume's near cap behind the triangles that it was made from.
constexpr float kVolumeOffset = 4;

void LookThroughWithoutClearing(Camera& camera) {
  bool color, depth;
  camera.CameraGetClsMode(color, depth);
  camera.CameraClsMode(false, false);
  camera.Update();
  camera.CameraClsMode(color, depth);
}

/// As long as it can be while the far cap, which the count needs, stays within the camera's range.
float VolumeLength(Mesh& caster, const Light& light, const Camera& camera) {
  caster.GetBounds();
  return (camera.range_far - caster.EntityDistance(&camera)) /
         (caster.EntityDistance(&light) + std::abs(caster.cull_radius));
}

}  // namespace

ShadowObject* ShadowObject::Create(Mesh* caster, bool is_static, Mesh* shape) {
  auto shadow = std::make_unique<ShadowObject>();
  shadow->caster_ = caster;
  shadow->geometry_ = shape ? shape : caster;
  shadow->is_static_ = is_static;
  shadow->volume_.Init(*shadow->geometry_);
  shadow_list.PushBack(shadow.get(), shadow->list_link_);
  InitShadow();
  return shadow.release();
}

void ShadowObject::InitShadow() { Global::Shadows_enabled = true; }

void ShadowObject::FreeShadow() {
  delete this;
  if (shadow_list.empty()) Global::Shadows_enabled = false;
}

void ShadowObject::SetShadowColor(int red, int green, int blue, int alpha) {
  ShadowRed = static_cast<float>(red);
  ShadowGreen = static_cast<float>(green);
  ShadowBlue = static_cast<float>(blue);
  ShadowAlpha = static_cast<float>(alpha);
}

void ShadowObject::RemoveShadowfromMesh(const Mesh* mesh) {
  for (ShadowObject* shadow : shadow_list) {
    if (shadow->caster_.get() == mesh) return shadow->list_link_.Unlink();
  }
}

void ShadowObject::Update(Camera& camera, int stencil_bits) {
  // Without a stencil buffer GL passes every stencil test, and the quad would darken the whole picture.
  if (stencil_bits <= 0) return;
  midStencilVal = RestingStencilValue(stencil_bits);
  for (const Light* light : Light::light_list) {
    if (light->hide() || !light->cast_shadows) continue;
    LookThroughWithoutClearing(camera);
    bool any_active = false;
    for (ShadowObject* shadow : shadow_list) {
      shadow->active_ = shadow->UpdateCaster(*light, camera);
      any_active |= shadow->active_;
    }
    if (any_active) ShadowRenderWorldZFail();
    // A host's mask ends here whether or not a caster happens to be in range.
    glDisable(GL_STENCIL_TEST);
  }
}

bool ShadowObject::UpdateCaster(const Light& light, const Camera& camera) {
  if (!caster_ || caster_->hide() || !(caster_->EntityDistance(&light) < 1 / light.range_inv)) return false;
  if (is_static_ && built_) return true;
  const float length = VolumeLength(*caster_, light, camera);
  // From beyond the camera's range, the volume would reach toward the light.
  if (!geometry_ || !(length > 0)) return false;
  if (geometry_->anim) volume_.UpdateAnim(*geometry_);
  volume_.Build(geometry_->mat, Translation(light.mat), length);
  built_ = true;
  return true;
}

// The stencil test, polygon offset and culled faces are raw GL; the depth mask and the quad's state are
// core/gl's record (see stencil_counting.h).
void ShadowObject::ShadowRenderWorldZFail() {
  BeginStencilCounting(midStencilVal);
  gl::DepthMask(false);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(0, kVolumeOffset);
  RenderVolume(GL_BACK, GL_INCR_WRAP);
  RenderVolume(GL_FRONT, GL_DECR_WRAP);
  glDisable(GL_POLYGON_OFFSET_FILL);
  EndStencilCounting();

  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glStencilFunc(GL_NOTEQUAL, midStencilVal, kAllStencilBits);
  const ScreenQuad quad({ShadowRed, ShadowGreen, ShadowBlue, kShadowCover});
  quad.BlendByAlpha();
  quad.Draw();
}

void ShadowObject::RenderVolume(GLenum culled_faces, GLenum change) {
  glCullFace(culled_faces);
  glStencilOp(GL_KEEP, change, GL_KEEP);
  for (const ShadowObject* shadow : shadow_list) {
    if (shadow->active_) shadow->volume_.Draw();
  }
}

}  // namespace veltrim
