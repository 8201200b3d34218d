#pragma once

#include <cstdint>

#include "core/base/userdata.h"
#include "core/scene/entity.h"

namespace veltrim {

struct LightType {
  static constexpr int directional = 1, point = 2, spot = 3;
};

/// What the host sets on a light, and what a copy takes over.
struct LightSettings {
  bool cast_shadows = true;
  std::int8_t light_type = LightType::directional;
  float range_inv = 0.001f;
  float red = 1, green = 1, blue = 1;
  float inner_ang = 0, outer_ang = 45;  ///< Half angles. GL has no inner cone.
};

/// The k-th light of light_list drives GL's light k.
class Light : public Entity, public LightSettings, public HasUserdata<Light> {
 public:
  static constexpr int max_lights = 8;
  static inline int no_lights = 0;
  static inline StaticList<Light> light_list;

  Light() { ++no_lights; }
  ~Light() override { --no_lights; }

  /// A type of 0 or less is the same kind of light, casting no shadows. Both give null for a ninth light.
  static Light* CreateLight(int type, Entity* parent);
  Entity* StartCopy() override;
  void FinishCopy(Entity& source, Entity* new_parent) override;

  void LightRange(float range) { range_inv = 1 / range; }
  void LightColor(float r, float g, float b) { red = r, green = g, blue = b; }
  void LightConeAngles(float inner, float outer) { inner_ang = inner * 0.5f, outer_ang = outer * 0.5f; }

  /// Sets up all of GL's lights, and leaves `view` as the model-view matrix. Inside a gl::DrawScope.
  static void UpdateAll(const Matrix& view);

 private:
  void Send(GLenum gl_light, const Matrix& view) const;

  ListLink<Light> light_link_;
};

}  // namespace veltrim
