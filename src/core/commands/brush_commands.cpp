/*
 * Makes, loads, changes and frees brushes for the host. Only creating and loading run under
 * Guarded and give null on a standard exception; the setters forward straight to the brush, which
 * must be a valid handle.
 */
#include "core/commands/command.h"
#include "mesh/material/brush.h"

Brush* CreateBrush(float red, float green, float blue) {
  return Guarded([&] { return Brush::CreateBrush(red, green, blue); });
}

Brush* LoadBrush(const char* file, int flags, float u_scale, float v_scale) {
  return Guarded([&] { return Brush::LoadBrush(file, flags, u_scale, v_scale); });
}

// The handle must not be used afterwards.
void FreeBrush(Brush* brush) { brush->FreeBrush(); }

void BrushColor(Brush* brush, float red, float green, float blue) { brush->BrushColor(red, green, blue); }

void BrushAlpha(Brush* brush, float alpha) { brush->BrushAlpha(alpha); }

void BrushShininess(Brush* brush, float shininess) { brush->BrushShininess(shininess); }

void BrushBlend(Brush* brush, int blend) { brush->BrushBlend(blend); }

void BrushFX(Brush* brush, int fx) { brush->BrushFX(fx); }

void BrushTexture(Brush* brush, Texture* tex, int frame, int index) {
  brush->BrushTexture(tex, frame, index);
}

Texture* GetBrushTexture(Brush* brush, int index) { return brush->GetBrushTexture(index); }

// Defines BrushSetUserdata and BrushGetUserdata for the host's own pointer.
VELTRIM_USERDATA_COMMANDS(Brush, Brush)
