#include <algorithm>

#include "core/gl/draw_scope.h"
#include "core/scene/camera.h"
#include "mesh/effects/off_screen.h"
#include "mesh/effects/post_fx.h"
#include "mesh/effects/screen_quad.h"
#include "mesh/surface/shader.h"

namespace veltrim {
namespace {

void DrawInto(int x, int y, int width, int height) {
  glViewport(x, y, std::max(width, 0), std::max(height, 0));
  glScissor(x, y, std::max(width, 0), std::max(height, 0));
}

void BindInputs(const PostFXPass& pass) {
  gl::UnitSet units;
  gl::TextureUnit unit;
  unit.coordinates = ScreenQuad::Coordinates();
  // Shaders read the coordinates of unit 0, whichever units their inputs are on.
  units.Use(0, unit);
  for (const PostFXPass::Input& input : pass.inputs) {
    unit.target = input.target;
    unit.name = input.name->Get();
    unit.sampling = input.sampling;
    units.Use(input.unit, unit);
  }
  units.Finish();
}

void BindProgram(const PostFXPass& pass) {
  pass.shader ? pass.shader->ProgramAttriBegin() : Shader::ProgramAttriEnd();
  if (pass.uniform_location != -1) glUniform1i(pass.uniform_location, pass.uniform_value);
}

}  // namespace

void PostFX::Render() {
  if (!camera_) {
    // No command frees an effect, so this is how its targets go.
    passes_.clear();
    depth_renderbuffer_ = {};
    resting_list_.PushBack(this, list_link_);
  }
  if (passes_.empty()) return;
  if (passes_.front().HasTargets()) {
    const OffScreen off_screen(passes_.front().framebuffer);
    RenderWithShadows(*camera_);
  }
  // One quad for the chain, so that the state which a host's function sets holds for the passes after it.
  const ScreenQuad quad(Color{});
  for (int number = 0; Pass(number); ++number) RunPass(number, quad);
}

void PostFX::RunPass(int number, const ScreenQuad& quad) {
  PostFXPass* const next = Pass(number + 1);
  std::optional<OffScreen> off_screen;
  if (!next) {
    DrawInto(vx_, vy_, vwidth_, vheight_);
  } else if (next->HasTargets()) {
    off_screen.emplace(next->framebuffer);
    DrawInto(0, 0, next->width, next->height);
  }

  const PostFXPass& pass = passes_[number];
  BindInputs(pass);
  BindProgram(pass);
  if (!pass.inputs.empty() && (!next || off_screen)) quad.Draw();
  if (pass.callback) {
    pass.callback(number);
    gl::ForgetState();
  }
  gl::NoTextures();
}

}  // namespace veltrim
