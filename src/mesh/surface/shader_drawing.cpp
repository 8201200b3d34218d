#include "core/gl/state.h"
#include "core/scene/camera.h"
#include "mesh/material/layers.h"
#include "mesh/surface/draw.h"
#include "mesh/surface/shader.h"

namespace veltrim {
namespace {

/// The state in which the host's functions run, before and after a draw.
void PrepareForHost() {
  gl::NoTextures();
  gl::ActivateUnit(0);
  gl::MatrixMode(GL_MODELVIEW);
}

}  // namespace

void Shader::ProgramAttriBegin() const {
  if (!program || !program->linked) return ProgramAttriEnd();
  if (this == Global::ambient_shader) gl::DefaultProgramID = program->program;
  program->Activate();
}

void Shader::TurnOn(const DrawCall& call) const {
  const Matrix& view = Global::camera_in_use->mod_mat;
  ProgramAttriBegin();
  if (calls_host_) {
    PrepareForHost();
    gl::AlphaTest(false);
    gl::LoadModelView(view);
  }
  SendBindings(call);
  ApplyTextures(call);
  if (calls_host_) {
    // On top of whatever the host has made of the view.
    gl::MatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixf(call.model.data());
  } else {
    gl::LoadModelView(view * call.model);
  }
}

void Shader::SendBindings(const DrawCall& call) const {
  turning_on_ = this;
  // By number, since a host's function may add bindings.
  for (std::size_t index = 0; index < bindings_.size(); ++index) {
    std::visit([&](const auto& binding) { binding.Send(call); }, bindings_[index]);
  }
  turning_on_ = nullptr;
}

void Shader::ApplyTextures(const DrawCall& call) const {
  const Matrix& view = Global::camera_in_use->mod_mat;
  const int layer_count = Layers::Count(call.entity_brush, call.surface_brush);
  Layers layers(call.batch, view);
  for (int slot = 0;; ++slot) {
    const Sampler sampler = slot < static_cast<int>(samplers_.size()) ? samplers_[slot] : Sampler{};
    if (const Texture* texture = sampler.texture.get()) {
      gl::TextureUnit unit = UnitFor(*texture, texture->gl_id(), call.batch, view);
      if (sampler.is_3d) unit.coordinates = call.batch.uvs1;
      layers.Add(sampler.unit, *texture, unit);
    } else if (!sampler.texture.Expired()) {
      if (slot >= layer_count) break;
      layers.AddBrushLayer(slot, call.entity_brush, call.surface_brush);
    }
  }
  calls_host_ ? layers.FinishOverHostState() : layers.Finish();
}

void Shader::TurnOff() const {
  // Otherwise the program and the units are left for the next draw, which may well want the same.
  if (calls_host_) {
    glPopMatrix();
    ProgramAttriEnd();
    PrepareForHost();
  }
  for (std::size_t index = 0; index < bindings_.size(); ++index) {
    if (const auto* array = std::get_if<ArrayBinding>(&bindings_[index])) {
      glDisableVertexAttribArray(array->location);
    } else if (const auto* functions = std::get_if<FunctionBinding>(&bindings_[index])) {
      FunctionBinding::Call(functions->turn_off);
    }
  }
}

}  // namespace veltrim
