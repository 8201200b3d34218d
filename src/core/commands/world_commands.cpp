#include "core/commands/command.h"
#include "core/scene/global.h"

void Graphics3D(int width, int height) {
  Guarded(Global::Graphics);
  Global::width = width;
  Global::height = height;
}

void AntiAlias(int enable) { Global::AntiAlias(enable); }

void Wireframe(int enable) { Global::Wireframe(enable); }

void AmbientLight(float red, float green, float blue) { Global::AmbientLight(red, green, blue); }

void ClearWorld(int entities, int textures) { Global::ClearWorld(entities, textures); }

void UpdateWorld(float anim_speed) {
  Guarded([&] { Global::UpdateWorld(anim_speed); });
}

void RenderWorld(void) { Guarded(Global::RenderWorld); }

void PreUpdateCalback(void (*callback)(void*), void* data) { Global::PreUpdateCB = {callback, data}; }

void PostUpdateCalback(void (*callback)(void*), void* data) { Global::PostUpdateCB = {callback, data}; }

void PreRenderCalback(void (*callback)(void*), void* data) { Global::PreRenderCB = {callback, data}; }

void PostRenderCalback(void (*callback)(void*), void* data) { Global::PostRenderCB = {callback, data}; }
