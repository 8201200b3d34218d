/*
 * Copies pixels between textures, host memory and the framebuffer. Frame arguments are accepted
 * but have no effect.
 */
#include "core/commands/command.h"
#include "mesh/material/texture.h"

void BufferToTex(Texture* tex, unsigned char* buffer, int /*frame*/) {
  Guarded([&] { tex->BufferToTex(buffer); });
}

// No buffer size is passed, so the buffer must have room for whatever the texture writes.
void TexToBuffer(Texture* tex, unsigned char* buffer, int /*frame*/) { tex->TexToBuffer(buffer); }

void BackBufferToTex(Texture* tex, int /*frame*/) {
  Guarded([&] { tex->BackBufferToTex(); });
}

void CameraToTex(Texture* tex, Camera* cam, int /*frame*/) {
  Guarded([&] { tex->CameraToTex(*cam); });
}

void DepthBufferToTex(Texture* tex, Camera* cam) {
  Guarded([&] { tex->DepthBufferToTex(cam); });
}
