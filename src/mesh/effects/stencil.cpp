#include "mesh/effects/stencil.h"

#include <iterator>

#include "core/base/truncate.h"
#include "core/gl/draw_scope.h"
#include "core/gl/features.h"
#include "core/gl/state.h"
#include "mesh/effects/screen_quad.h"
#include "mesh/effects/stencil_counting.h"
#include "mesh/model/mesh.h"

namespace veltrim {
namespace {

void CountFaces(Mesh& mesh, GLenum faces, GLenum change) {
  glCullFace(faces == GL_FRONT ? GL_BACK : GL_FRONT);
  glStencilOp(GL_KEEP, GL_KEEP, change);
  mesh.UpdateShadow();
}

}  // namespace

Stencil* Stencil::CreateStencil() {
  auto* stencil = new Stencil;
  stencil_list_.PushBack(stencil, stencil->list_link_);
  midStencilVal = RestingStencilValue(StencilBits());
  return stencil;
}

void Stencil::StencilMesh(Mesh* mesh, int mode) {
  meshes_.push_back({mesh, mode});
  mesh->Detach();
}

void Stencil::UseStencil() const {
  if (!gl::features.Detected()) return;
  const gl::DrawScope scope;
  BeginStencilCounting(midStencilVal);
  gl::DepthMask(true);
  CountMeshes();
  TestAgainstCount();
  ClearWithinMask();
  // The stencil test stays on: that is the mask.
  EndStencilCounting();
}

void Stencil::UseNone() { glDisable(GL_STENCIL_TEST); }

void Stencil::CountMeshes() const {
  using Mode = StencilMeshMode;
  // A mesh of an unknown mode counts as the front faces before it did.
  GLenum front_change = GL_INCR;
  for (const auto& [mesh, mode] : meshes_) {
    if (mode == Mode::add_front || mode == Mode::add_inside) front_change = GL_INCR;
    if (mode == Mode::subtract_front || mode == Mode::subtract_inside) front_change = GL_DECR;
    if (!mesh) continue;
    if (mode == Mode::add_inside) CountFaces(*mesh, GL_BACK, GL_DECR);
    if (mode == Mode::subtract_inside) CountFaces(*mesh, GL_BACK, GL_INCR);
    CountFaces(*mesh, GL_FRONT, front_change);
  }
}

void Stencil::TestAgainstCount() const {
  constexpr GLenum kTests[] = {GL_NOTEQUAL, GL_EQUAL, GL_LEQUAL, GL_GEQUAL};
  const bool is_test = stencil_func_ >= 0 && stencil_func_ < static_cast<int>(std::size(kTests));
  const int reference = TruncateToInt(static_cast<double>(midStencilVal) + ref_offset_);
  glStencilFunc(is_test ? kTests[stencil_func_] : GL_ALWAYS, reference, kAllStencilBits);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// The colour mask and the depth range and function are raw GL, which UseStencil puts back; the depth test
// and blending belong to core/gl's record (see stencil_counting.h).
void Stencil::ClearWithinMask() const {
  const ScreenQuad quad({cls_r_, cls_g_, cls_b_, alpha_});
  if (alpha_ < 1) quad.BlendByAlpha();
  glColorMask(cls_color_, cls_color_, cls_color_, GL_TRUE);
  gl::DepthTest(cls_zbuffer_);
  glDepthRange(1, 1);
  glDepthFunc(GL_ALWAYS);
  quad.Draw();
  glDepthRange(0, 1);
  glDepthFunc(GL_LEQUAL);
}

}  // namespace veltrim
