/*
 * Creates and copies lights up to a fixed limit and hands them to GL. UpdateAll sends them in list
 * order and switches off the GL lights left over. A hidden light still takes up its number, so the
 * others keep theirs.
 */
#include "core/scene/light.h"

#include <algorithm>

#include "core/gl/state.h"

namespace veltrim {
namespace {

constexpr float kNoCone = 180;

/// GL knows cones up to a half space, and no cone at all.
float Cutoff(float half_angle) {
  // 120 gives 90 and -5 gives 0, while 180 or more gives GL's value for no cone.
  return half_angle >= kNoCone ? kNoCone : std::min(std::max(0.f, half_angle), 90.f);
}

}  // namespace

Light* Light::CreateLight(int type, Entity* parent) {
  if (no_lights >= max_lights) return nullptr;
  Owned<Light> light = Create<Light>("Light", parent);
  light->cast_shadows = type > 0;
  // A type of -3 is a spot light without shadows. The wider integer keeps the lowest int from
  // overflowing in abs.
  light->light_type = static_cast<std::int8_t>(std::abs(std::int64_t{type}));
  light_list.PushBack(light.get(), light->light_link_);
  return light.release();
}

Entity* Light::StartCopy() { return no_lights < max_lights ? new Light : nullptr; }

void Light::FinishCopy(Entity& source, Entity* new_parent) {
  Entity::FinishCopy(source, new_parent);
  static_cast<LightSettings&>(*this) = static_cast<Light&>(source);
  light_list.PushBack(this, light_link_);
}

void Light::UpdateAll(const Matrix& view) {
  GLenum gl_light = GL_LIGHT0;
  for (const Light* light : light_list) light->Send(gl_light++, view);
  while (gl_light < GL_LIGHT0 + max_lights) glDisable(gl_light++);
  gl::LoadModelView(view);
}

void Light::Send(GLenum gl_light, const Matrix& view) const {
  if (hide()) return glDisable(gl_light);

  constexpr GLfloat kFromBehind[] = {0, 0, 1, 0}, kOrigin[] = {0, 0, 0, 1}, kAhead[] = {0, 0, -1};
  const bool positional = light_type > LightType::directional, spot = light_type == LightType::spot;
  glEnable(gl_light);
  // GL transforms the position and spot direction by the model-view matrix of the moment, so this
  // comes first.
  gl::LoadModelView(view * mat);
  glLightfv(gl_light, GL_POSITION, positional ? kOrigin : kFromBehind);
  glLightfv(gl_light, GL_AMBIENT, Color{0, 0, 0, 1}.data());
  glLightfv(gl_light, GL_DIFFUSE, Color{red, green, blue, 1}.data());
  glLightfv(gl_light, GL_SPECULAR, Color{}.data());
  glLightf(gl_light, GL_CONSTANT_ATTENUATION, positional ? 0 : 1);
  // A range of 10 gives 0.1: full strength 10 units away, half at 20.
  glLightf(gl_light, GL_LINEAR_ATTENUATION, positional ? std::max(0.f, range_inv) : 0);
  glLightf(gl_light, GL_QUADRATIC_ATTENUATION, 0);
  glLightfv(gl_light, GL_SPOT_DIRECTION, kAhead);
  glLightf(gl_light, GL_SPOT_CUTOFF, spot ? Cutoff(outer_ang) : kNoCone);
  glLightf(gl_light, GL_SPOT_EXPONENT, spot ? 10 : 0);
}

}  // namespace veltrim
