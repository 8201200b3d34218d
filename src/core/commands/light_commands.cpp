/*
 * Creates lights and forwards their colour, range and cone settings. Creation runs under Guarded;
 * the setters call the light directly and need a non-null one.
 */
#include "core/commands/command.h"
#include "core/scene/light.h"

Light* CreateLight(int light_type, Entity* parent) {
  return Guarded([&] { return Light::CreateLight(light_type, parent); });
}

void LightColor(Light* light, float red, float green, float blue) { light->LightColor(red, green, blue); }

void LightRange(Light* light, float range) { light->LightRange(range); }

void LightConeAngles(Light* light, float inner_angle, float outer_angle) {
  light->LightConeAngles(inner_angle, outer_angle);
}

VELTRIM_USERDATA_COMMANDS(Light, Light)
