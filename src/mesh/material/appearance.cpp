#include "mesh/material/appearance.h"

#include "core/gl/state.h"

namespace veltrim {
namespace {

void ApplyBlendMode(int mode) {
  switch (mode) {
    case BlendMode::multiply: return gl::BlendFunction(GL_DST_COLOR, GL_ZERO);
    case BlendMode::add: return gl::BlendFunction(GL_SRC_ALPHA, GL_ONE);
    default: return gl::BlendFunction(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
}

}  // namespace

void ApplyAppearance(const Appearance& appearance, const Color& ambient, bool fog, bool fixed_pipeline) {
  gl::Blend(appearance.blended);
  ApplyBlendMode(appearance.blend);
  gl::DepthTest(appearance.depth_tested);
  gl::DepthMask(appearance.depth_tested && !appearance.blended);
  gl::Fog(fog && !appearance.Has(Fx::no_fog));
  gl::CullFace(!appearance.Has(Fx::two_sided));
  gl::ShadeModel(appearance.Has(Fx::flat_shaded) ? GL_FLAT : GL_SMOOTH);

  // Full-bright turns lighting off, but a shader may still read the material and the ambient light.
  const bool full_bright = appearance.Has(Fx::full_bright);
  gl::Lighting(!full_bright);
  gl::Ambient(full_bright ? Color{} : ambient);
  gl::Specular(appearance.shininess);
  // Without a program nothing else reads the current colour; with one, vertices that bring their own colours
  // make the colour array the program's colour, and the material stays the brush's.
  if (fixed_pipeline || appearance.Has(Fx::vertex_colors)) {
    gl::MaterialFromColor(appearance.color);
  } else {
    gl::Material(appearance.color);
    gl::CurrentColor(full_bright ? appearance.color : Color{});
  }
}

}  // namespace veltrim
