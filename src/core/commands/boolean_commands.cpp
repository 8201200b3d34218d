/*
 * Combines two meshes through CSG::MeshCSG, giving null on a standard exception.
 */
#include "collision/world/csg.h"
#include "core/commands/command.h"

Mesh* MeshCSG(Mesh* mesh_a, Mesh* mesh_b, int method) {
  return Guarded([&] { return CSG::MeshCSG(mesh_a, mesh_b, method); });
}
