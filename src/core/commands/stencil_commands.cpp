/*
 * Creates stencils, gives them meshes and clear settings, and switches them on or off.
 */
#include "core/commands/command.h"
#include "mesh/effects/stencil.h"

Stencil* CreateStencil(void) { return Guarded(Stencil::CreateStencil); }

void StencilMesh(Stencil* stencil, Mesh* mesh, int mode) {
  Guarded([&] { stencil->StencilMesh(mesh, mode); });
}

void StencilMode(Stencil* stencil, int offset, int function) { stencil->StencilMode(offset, function); }

void StencilClsColor(Stencil* stencil, float red, float green, float blue) {
  stencil->StencilClsColor(red, green, blue);
}

void StencilClsMode(Stencil* stencil, int cls_color, int cls_zbuffer) {
  stencil->StencilClsMode(cls_color, cls_zbuffer);
}

void StencilAlpha(Stencil* stencil, float alpha) { stencil->StencilAlpha(alpha); }

// A null stencil is a valid argument and means drawing without one. The other commands here need a
// real stencil.
void UseStencil(Stencil* stencil) {
  Guarded([&] { stencil ? stencil->UseStencil() : Stencil::UseNone(); });
}

VELTRIM_USERDATA_COMMANDS(Stencil, Stencil)
