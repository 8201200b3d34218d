#pragma once

#include "core/base/list.h"
#include "core/base/userdata.h"
#include "core/base/weak_ref.h"
#include "core/gl/gl.h"
#include "mesh/effects/shadow_volume.h"

namespace veltrim {

class Camera;
class Light;

/// Makes a mesh cast stencil shadows, by counting the faces of its volume that lie behind the scene
/// (Everitt and Kilgard, "Practical and Robust Stenciled Shadow Volumes", 2002).
class ShadowObject : public HasUserdata<ShadowObject> {
 public:
  static inline StaticList<ShadowObject> shadow_list;
  /// What the last pass cleared the stencil buffer to.
  static inline int midStencilVal = 0;
  static inline float ShadowRed = 0, ShadowGreen = 0, ShadowBlue = 0, ShadowAlpha = 0.5f;

  /// `shape` gives the triangles and their place; null means the caster itself.
  static ShadowObject* Create(Mesh* caster, bool is_static, Mesh* shape);
  void FreeShadow();
  void ResetShadow() { built_ = false; }

  /// The alpha is only kept: a shadow always covers by half.
  static void SetShadowColor(int red, int green, int blue, int alpha);
  /// Stops the first shadow of that caster, without freeing it.
  static void RemoveShadowfromMesh(const Mesh* mesh);

  /// Darkens the camera's finished picture, once for each light. `stencil_bits` are those of the framebuffer
  /// that is bound, and with none nothing is darkened. Inside a gl::DrawScope.
  static void Update(Camera& camera, int stencil_bits);

 private:
  static void InitShadow();
  static void ShadowRenderWorldZFail();
  static void RenderVolume(GLenum culled_faces, GLenum change);
  /// Returns whether there is a volume to draw for this light.
  bool UpdateCaster(const Light& light, const Camera& camera);

  WeakRef<Mesh> caster_, geometry_;
  ShadowVolume volume_;
  bool active_ = false;  // For the light being processed.
  bool is_static_ = false;
  bool built_ = false;
  ListLink<ShadowObject> list_link_;
};

}  // namespace veltrim
