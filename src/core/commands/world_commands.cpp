/*
 * Starts graphics, sets global render state, and runs the update and render steps with their host
 * callbacks. Graphics3D has to come first, because RenderWorld returns at once until GL features
 * are detected.
 */
#include "core/commands/command.h"
#include "core/scene/global.h"

void Graphics3D(int width, int height) {
  // Graphics takes no size and runs before the new width and height are stored.
  Guarded(Global::Graphics);
  Global::width = width;
  Global::height = height;
}

void AntiAlias(int enable) { Global::AntiAlias(enable); }

void Wireframe(int enable) { Global::Wireframe(enable); }

void AmbientLight(float red, float green, float blue) { Global::AmbientLight(red, green, blue); }

// Both flags convert to bool, so any non-zero value counts as yes.
void ClearWorld(int entities, int textures) { Global::ClearWorld(entities, textures); }

void UpdateWorld(float anim_speed) {
  Guarded([&] { Global::UpdateWorld(anim_speed); });
}

void RenderWorld(void) { Guarded(Global::RenderWorld); }

void PreUpdateCalback(void (*callback)(void*), void* data) { Global::PreUpdateCalback(callback, data); }

void PostUpdateCalback(void (*callback)(void*), void* data) { Global::PostUpdateCalback(callback, data); }

void PreRenderCalback(void (*callback)(void*), void* data) { Global::PreRenderCalback(callback, data); }

void PostRenderCalback(void (*callback)(void*), void* data) { Global::PostRenderCalback(callback, data); }
