/*
 * Creates, loads, edits and queries terrains. Creation and loading run under Guarded; the rest
 * call the terrain directly.
 */
#include "core/commands/command.h"
#include "terrain/ground/terrain.h"

Terrain* CreateTerrain(int size, Entity* parent) {
  return Guarded([&] { return Terrain::CreateTerrain(size, parent); });
}

Terrain* LoadTerrain(const char* file, Entity* parent) {
  return Guarded([&] { return Terrain::LoadTerrain(file, parent); });
}

void ModifyTerrain(Terrain* terrain, int x, int z, float height) { terrain->ModifyTerrain(x, z, height); }

// Takes integer grid coordinates, whereas TerrainX, TerrainY and TerrainZ take a point in floats
// and return one component each.
float TerrainHeight(Terrain* terrain, int x, int z) { return terrain->TerrainHeight(x, z); }

float TerrainX(Terrain* terrain, float x, float y, float z) { return terrain->TerrainX({x, y, z}); }
float TerrainY(Terrain* terrain, float x, float y, float z) { return terrain->TerrainY({x, y, z}); }
float TerrainZ(Terrain* terrain, float x, float y, float z) { return terrain->TerrainZ({x, y, z}); }

// Normals have a command of their own, and ModifyTerrain does not call it here. A null terrain is
// ignored.
void TerrainUpdateNormals(Terrain* terrain) {
  if (terrain) terrain->UpdateNormals();
}

VELTRIM_USERDATA_COMMANDS(Terrain, Terrain)
