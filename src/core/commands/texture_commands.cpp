/*
 * Loads, creates and frees textures, manages the name filters and sets how a texture is mapped.
 * Loading, creating and adding a filter run under Guarded; the other calls go directly to the
 * texture.
 */
#include "core/commands/command.h"
#include "mesh/material/texture.h"

Texture* LoadTexture(const char* file, int flags) {
  return Guarded([&] { return Texture::LoadTexture(file, flags); });
}

// first_frame is accepted but unused, so it does not shift which frames are loaded.
Texture* LoadAnimTexture(const char* file, int flags, int frame_width, int frame_height, int /*first_frame*/,
                         int frame_count) {
  return Guarded(
      [&] { return Texture::LoadAnimTexture(file, flags, frame_width, frame_height, frame_count); });
}

Texture* CreateTexture(int width, int height, int flags) {
  return Guarded([&] { return Texture::CreateTexture(width, height, flags); });
}

void FreeTexture(Texture* tex) { tex->FreeTexture(); }

// Graphics registers a filter through the same AddTextureFilter, so filters added here join that
// one once Graphics3D has run.
void TextureFilter(const char* match_text, int flags) {
  Guarded([&] { Texture::AddTextureFilter(match_text, flags); });
}

void ClearTextureFilters(void) { Texture::ClearTextureFilters(); }

const char* TextureName(Texture* tex) { return tex->TextureName().c_str(); }

int TextureWidth(Texture* tex) { return tex->width; }

int TextureHeight(Texture* tex) { return tex->height; }

void TextureBlend(Texture* tex, int blend) { tex->TextureBlend(blend); }

void TextureCoords(Texture* tex, int coord_set) { tex->TextureCoords(coord_set); }

void ScaleTexture(Texture* tex, float u_scale, float v_scale) { tex->ScaleTexture(u_scale, v_scale); }

void PositionTexture(Texture* tex, float u, float v) { tex->PositionTexture(u, v); }

void RotateTexture(Texture* tex, float angle) { tex->RotateTexture(angle); }

// Only stores the face number; no pixels are moved until some other call uses it.
void SetCubeFace(Texture* tex, int face) { tex->cube_face = face; }

void SetCubeMode(Texture* tex, int mode) { tex->cube_mode = mode; }

VELTRIM_USERDATA_COMMANDS(Texture, Texture)
