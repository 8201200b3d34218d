/*
 * Creates, frees and resets shadows. They are updated for each visible camera after the views are
 * drawn, and only while shadows are enabled globally.
 */
#include "core/commands/command.h"
#include "mesh/effects/shadow_object.h"

ShadowObject* CreateShadow(Mesh* caster, int is_static, Mesh* shape) {
  return Guarded([&] { return ShadowObject::Create(caster, is_static, shape); });
}

void FreeShadow(ShadowObject* shadow) { shadow->FreeShadow(); }

void ResetShadow(ShadowObject* shadow) { shadow->ResetShadow(); }

VELTRIM_USERDATA_COMMANDS(ShadowObject, ShadowObject)
