/*
 * Loads meshes from model files, with separate entry points for plain and animated loading, both
 * under Guarded.
 */
#include "core/commands/command.h"
#include "mesh/model/mesh.h"

Mesh* LoadMesh(const char* file, Entity* parent) {
  return Guarded([&] { return Mesh::LoadMesh(file, parent); });
}

Mesh* LoadAnimMesh(const char* file, Entity* parent) {
  return Guarded([&] { return Mesh::LoadAnimMesh(file, parent); });
}
