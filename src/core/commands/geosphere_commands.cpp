/*
 * Creates, loads and edits geospheres for the host.
 */
#include "core/commands/command.h"
#include "terrain/ground/geosphere.h"

Geosphere* CreateGeosphere(int size, Entity* parent) {
  return Guarded([&] { return Geosphere::CreateGeosphere(size, parent); });
}

Geosphere* LoadGeosphere(const char* file, Entity* parent) {
  return Guarded([&] { return Geosphere::LoadGeosphere(file, parent); });
}

void ModifyGeosphere(Geosphere* geo, int x, int z, float height) { geo->ModifyGeosphere(x, z, height); }

// Writes the scale field directly; stored heights are not touched here.
void GeosphereHeight(Geosphere* geo, float height) { geo->vertical_scale = height; }

// A null geosphere is ignored here, whereas the height commands dereference theirs unchecked.
void GeosphereUpdateNormals(Geosphere* geo, int mode) {
  if (geo) geo->UpdateNormals(mode);
}

VELTRIM_USERDATA_COMMANDS(Geosphere, Geosphere)
