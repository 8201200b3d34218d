/*
 * Creates primitive meshes and edits, measures and paints existing ones on behalf of the host.
 * Calls that build or change geometry run under Guarded, while counts, sizes, surface lookup and
 * the cull radius go straight to the mesh. The colour and normal commands ignore a null mesh; the
 * other commands that work on an existing mesh expect a valid one.
 */
#include "core/commands/command.h"
#include "mesh/model/mesh.h"

Mesh* CreateMesh(Entity* parent) {
  return Guarded([&] { return Mesh::CreateMesh(parent); });
}

Mesh* CreateCube(Entity* parent) {
  return Guarded([&] { return Mesh::CreateCube(parent); });
}

Mesh* CreateSphere(int segments, Entity* parent) {
  return Guarded([&] { return Mesh::CreateSphere(segments, parent); });
}

Mesh* CreateCylinder(int segments, int solid, Entity* parent) {
  return Guarded([&] { return Mesh::CreateCylinder(segments, solid, parent); });
}

Mesh* CreateCone(int segments, int solid, Entity* parent) {
  return Guarded([&] { return Mesh::CreateCone(segments, solid, parent); });
}

Mesh* CreatePlane(Entity* parent) {
  return Guarded([&] { return Mesh::CreatePlane(parent); });
}

Mesh* CreateQuad(Entity* parent) {
  return Guarded([&] { return Mesh::CreateQuad(parent); });
}

Mesh* CopyMesh(Mesh* mesh, Entity* parent) {
  return Guarded([&] { return mesh->CopyMesh(parent); });
}

Mesh* RepeatMesh(Mesh* mesh, Entity* parent) {
  return Guarded([&] { return mesh->RepeatMesh(parent); });
}

// The call is made on the source mesh and dest is the argument, so swapping the two reverses the
// direction of the merge.
void AddMesh(Mesh* mesh, Mesh* dest) {
  Guarded([&] { mesh->AddMesh(dest); });
}

int CountSurfaces(Mesh* mesh) { return mesh->CountSurfaces(); }

Surface* GetSurface(Mesh* mesh, int index) { return mesh->GetSurface(index); }

float MeshWidth(Mesh* mesh) { return mesh->MeshWidth(); }

float MeshHeight(Mesh* mesh) { return mesh->MeshHeight(); }

float MeshDepth(Mesh* mesh) { return mesh->MeshDepth(); }

void MeshCullRadius(Mesh* mesh, float radius) { mesh->MeshCullRadius(radius); }

// The six floats become a corner and a size, not two corners: a box from -1 to 1 on each axis is
// asked for with x, y, z of -1 and width, height, depth of 2.
void FitMesh(Mesh* mesh, float x, float y, float z, float width, float height, float depth, int uniform) {
  Guarded([&] { mesh->FitMesh({x, y, z}, {width, height, depth}, uniform); });
}

void PositionMesh(Mesh* mesh, float x, float y, float z) {
  Guarded([&] { mesh->PositionMesh({x, y, z}); });
}

void RotateMesh(Mesh* mesh, float pitch, float yaw, float roll) {
  Guarded([&] { mesh->RotateMesh(pitch, yaw, roll); });
}

void ScaleMesh(Mesh* mesh, float x, float y, float z) {
  Guarded([&] { mesh->ScaleMesh({x, y, z}); });
}

void FlipMesh(Mesh* mesh) {
  Guarded([&] { mesh->FlipMesh(); });
}

// The brush is dereferenced here, so it must not be null.
void PaintMesh(Mesh* mesh, Brush* brush) {
  Guarded([&] { mesh->PaintMesh(*brush); });
}

// The null test stands outside Guarded, so a null mesh makes the call a no-op.
void MeshColor(Mesh* mesh, float red, float green, float blue, float alpha) {
  if (mesh) Guarded([&] { mesh->MeshColor(red, green, blue, alpha); });
}

void MeshRed(Mesh* mesh, float red) {
  if (mesh) Guarded([&] { mesh->MeshRed(red); });
}

void MeshGreen(Mesh* mesh, float green) {
  if (mesh) Guarded([&] { mesh->MeshGreen(green); });
}

void MeshBlue(Mesh* mesh, float blue) {
  if (mesh) Guarded([&] { mesh->MeshBlue(blue); });
}

void MeshAlpha(Mesh* mesh, float alpha) {
  if (mesh) Guarded([&] { mesh->MeshAlpha(alpha); });
}

// Takes any entity and leaves it to that entity's own UpdateNormals, whereas MeshUpdateNormals
// below accepts only a Mesh.
void UpdateNormals(Entity* ent) {
  if (ent) Guarded([&] { ent->UpdateNormals(); });
}

void MeshUpdateNormals(Mesh* mesh) {
  if (mesh) Guarded([&] { mesh->UpdateNormals(); });
}

VELTRIM_USERDATA_COMMANDS(Mesh, Mesh)
