/*
 * Draws one batch in a fixed order: appearance first, then either the call's own shader or the
 * default program with brush layers and matrix, then the triangles. A shader is turned off again
 * afterwards, so that it does not stay on for the next draw.
 */
#include "mesh/surface/draw.h"

#include "core/gl/state.h"
#include "core/scene/camera.h"
#include "core/scene/global.h"
#include "mesh/material/layers.h"
#include "mesh/surface/shader.h"

namespace veltrim {
namespace {

void ApplyBrushLayers(const DrawCall& call, const Matrix& view) {
  Layers layers(call.batch, view);
  const int count = Layers::Count(call.entity_brush, call.surface_brush);
  for (int index = 0; index < count; ++index)
    layers.AddBrushLayer(index, call.entity_brush, call.surface_brush);
  layers.Finish();
}

}  // namespace

void Draw(const DrawCall& call) {
  // The last argument is true only for the fixed pipeline, where neither a shader nor a default
  // program is in use.
  ApplyAppearance(call.appearance, Global::AmbientColor(), Global::fog_enabled,
                  !call.shader && gl::DefaultProgramID == 0);
  if (call.shader) {
    call.shader->TurnOn(call);
  } else {
    const Matrix& view = Global::camera_in_use->mod_mat;
    gl::UseProgram(gl::DefaultProgramID);
    ApplyBrushLayers(call, view);
    gl::LoadModelView(view * call.model);
  }
  gl::DrawBatch(call.batch, call.appearance.Has(Fx::vertex_colors));
  if (call.shader) call.shader->TurnOff();
}

}  // namespace veltrim
