/*
 * Gives the bound program its inputs for one draw. Shader::SendBindings visits the bindings in
 * order, and each Send reads its source at that moment: host memory, an entity, the camera in use
 * or a batch. Arrays sent here stay enabled until Shader::TurnOff disables them.
 */
#include "mesh/surface/shader_data.h"

#include "core/gl/draw_scope.h"
#include "core/scene/camera.h"
#include "mesh/surface/draw.h"
#include "mesh/surface/program_object.h"
#include "mesh/surface/surface.h"

namespace veltrim {
namespace {

void SendMatrix(GLint location, const Matrix& matrix) {
  glUniformMatrix4fv(location, 1, GL_FALSE, matrix.data());
}

/// At most that many floats of each vertex.
gl::Array Leading(gl::Array array, short components) {
  // Stride 0 means tightly packed, so it must be fixed before the components are cut: four floats
  // cut to three still lie 16 bytes apart, not 12.
  if (array.stride == 0) array.stride = static_cast<short>(array.components * sizeof(float));
  array.components = std::min(array.components, components);
  return array;
}

gl::Array ArrayOf(const gl::Batch& batch, int kind) {
  switch (kind) {
    case ArrayBinding::positions: return batch.positions;
    case ArrayBinding::uvs0: return batch.uvs0;
    case ArrayBinding::uvs1: return Leading(batch.uvs1, 2);
    case ArrayBinding::normals: return batch.normals;
    case ArrayBinding::rgb: return Leading(batch.colors, 3);
    case ArrayBinding::rgba: return batch.colors;
    default: return {};
  }
}

}  // namespace

void FloatVariable::Set(const float* values) const {
  if (is_attribute) {
    const std::array send{glVertexAttrib1fv, glVertexAttrib2fv, glVertexAttrib3fv, glVertexAttrib4fv};
    // Components must be 1 to 4, as they pick the function.
    send[components - 1](location, values);
  } else {
    const std::array send{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    send[components - 1](location, 1, values);
  }
}

void IntegerVariable::Set(const int* values) const {
  const std::array send{glUniform1iv, glUniform2iv, glUniform3iv, glUniform4iv};
  send[components - 1](location, 1, values);
}

void EntityMatrixBinding::Send(const DrawCall&) const {
  // Without an entity nothing is sent, and the uniform keeps its last value.
  if (entity) SendMatrix(location, mode == world ? entity->mat : entity->mat.RigidInverse());
}

void DrawMatrixBinding::Send(const DrawCall& call) const {
  const Camera& camera = *Global::camera_in_use;
  switch (mode) {
    case model: return SendMatrix(location, call.model);
    case view: return SendMatrix(location, camera.mod_mat);
    case projection: return SendMatrix(location, camera.proj_mat);
    case model_view: return SendMatrix(location, camera.mod_mat * call.model);
  }
}

void ArrayBinding::Send(const DrawCall& call) const {
  // An expired surface must not fall through to the next line, which would take the drawn batch as
  // if no surface had been given.
  if (surface.Expired()) return;
  const gl::Batch& source = surface ? surface->UpdateVBO() : call.batch;
  const gl::Array array = ArrayOf(source, kind);
  // With fewer vertices than the draw, GL would read past the array's end.
  if (array && source.vertex_count >= call.batch.vertex_count)
    ProgramObject::SetParameterArray(location, array);
}

void FunctionBinding::Call(void (*function)()) {
  if (!function) return;
  // With a buffer bound, GL would take the host's array pointers for offsets into it.
  gl::BindArrayBuffer(0);
  function();
  gl::ForgetState();
}

}  // namespace veltrim
