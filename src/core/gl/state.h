#pragma once

#include <utility>

#include "core/base/color.h"
#include "core/base/matrix.h"
#include "core/gl/features.h"
#include "core/gl/gl.h"
#include "core/gl/known.h"

// Renderers say what state they want, and GL is told only what changed. These calls are valid inside a
// DrawScope, and the state that they cover is set through them alone.
namespace veltrim::gl {

namespace detail {

struct State {
  Known<bool> blend, depth_test, cull_face, fog, alpha_test, lighting, color_material, depth_mask;
  Known<std::pair<GLenum, GLenum>> blend_function;
  Known<GLenum> shade_model, matrix_mode, color_material_mode;
  Known<Color> ambient, material, color;
  Known<float> specular;
  Known<GLuint> program;
};

inline State state;

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }
inline void Switch(Known<bool>& known, GLenum capability, bool on) {
  if (known.Becomes(on)) Switch(capability, on);
}

}  // namespace detail

inline void Blend(bool on) { detail::Switch(detail::state.blend, GL_BLEND, on); }
inline void DepthTest(bool on) { detail::Switch(detail::state.depth_test, GL_DEPTH_TEST, on); }
inline void CullFace(bool on) { detail::Switch(detail::state.cull_face, GL_CULL_FACE, on); }
inline void Fog(bool on) { detail::Switch(detail::state.fog, GL_FOG, on); }
inline void AlphaTest(bool on) { detail::Switch(detail::state.alpha_test, GL_ALPHA_TEST, on); }
inline void Lighting(bool on) { detail::Switch(detail::state.lighting, GL_LIGHTING, on); }

inline void DepthMask(bool on) {
  if (detail::state.depth_mask.Becomes(on)) glDepthMask(on);
}

inline void BlendFunction(GLenum source, GLenum destination) {
  if (detail::state.blend_function.Becomes({source, destination})) glBlendFunc(source, destination);
}

inline void ShadeModel(GLenum model) {
  if (detail::state.shade_model.Becomes(model)) glShadeModel(model);
}

inline void MatrixMode(GLenum mode) {
  if (detail::state.matrix_mode.Becomes(mode)) glMatrixMode(mode);
}

inline void LoadModelView(const Matrix& matrix) {
  MatrixMode(GL_MODELVIEW);
  glLoadMatrixf(matrix.data());
}

inline void Ambient(const Color& color) {
  if (detail::state.ambient.Becomes(color)) glLightModelfv(GL_LIGHT_MODEL_AMBIENT, color.data());
}

/// The colour of vertices that bring none of their own.
inline void CurrentColor(const Color& color) {
  if (detail::state.color.Becomes(color)) glColor4fv(color.data());
}

/// One ambient and diffuse material for all vertices.
inline void Material(const Color& color) {
  detail::Switch(detail::state.color_material, GL_COLOR_MATERIAL, false);
  if (detail::state.material.Becomes(color))
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, color.data());
}

/// One ambient and diffuse material for all vertices, given as the current colour, which the driver takes on
/// far more cheaply than a material. Vertices that bring colours of their own make them their material.
inline void MaterialFromColor(const Color& color) {
  if (!detail::state.color_material.Is(true)) {
    // Colour material goes on with the material already the colour that it will follow, and following
    // ambient and diffuse alone, whatever the host left: this driver applies a material that the host set
    // after its own last draw at our first draw, over our colour.
    Material(color);
    if (detail::state.color_material_mode.Becomes(GL_AMBIENT_AND_DIFFUSE))
      glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    detail::Switch(detail::state.color_material, GL_COLOR_MATERIAL, true);
    detail::state.material.Forget();
  }
  CurrentColor(color);
}

inline void Specular(float strength) {
  if (!detail::state.specular.Becomes(strength)) return;
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, Color{strength, strength, strength, strength}.data());
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 100);
}

/// What draws without a shader use, and what stays bound between commands: the fixed pipeline, until the
/// ambient shader has been used.
inline GLuint DefaultProgramID = 0;

/// 0 is the fixed pipeline.
inline void UseProgram(GLuint program) {
  if (detail::state.program.Becomes(program) && features.programs) glUseProgram(program);
}

}  // namespace veltrim::gl
