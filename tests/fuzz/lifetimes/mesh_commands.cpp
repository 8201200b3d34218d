/*
 * Lists the commands that make, load, join and reshape meshes. Joining and cutting go through
 * wrappers that first measure both meshes, so that a series of such commands cannot grow a mesh
 * without end.
 */
#include "fuzz/lifetimes/assets.h"
#include "fuzz/lifetimes/command.h"

namespace lifetimes {
namespace {

constexpr auto Segments = Between<2, 6>;

/// Merging and cutting multiply a mesh's size.
bool IsSmall(Mesh* mesh) {
  // A surface with 24 vertices and 12 triangles counts as 46. The 10 for each surface make empty
  // ones count too: 30 of them reach 300 and are no longer small.
  int size = 0;
  for (int number = 1; Surface* surface = GetSurface(mesh, number); ++number) {
    size += 10 + CountVertices(surface) + CountTriangles(surface);
  }
  return size < 300;
}

void AddSmallMesh(Mesh* mesh, Mesh* dest) {
  // Both are measured before the call, so the result may pass the limit once, but is then kept out
  // of the next merge.
  if (IsSmall(mesh) && IsSmall(dest)) AddMesh(mesh, dest);
}

// Null stands for no result, and Hold passes over it.
Mesh* SmallMeshCSG(Mesh* mesh, Mesh* other, int method) {
  return IsSmall(mesh) && IsSmall(other) ? MeshCSG(mesh, other, method) : nullptr;
}

}  // namespace

Family MeshCommands() {
  return {
      COMMAND(CreateMesh, AnyParent),
      COMMAND(CreateCube, AnyParent),
      COMMAND(CreateSphere, Segments, AnyParent),
      COMMAND(CreateCylinder, Segments, Flag, AnyParent),
      COMMAND(CreateCone, Segments, Flag, AnyParent),
      COMMAND(CreatePlane, AnyParent),
      COMMAND(CreateQuad, AnyParent),
      COMMAND(LoadMesh, AnyModel, AnyParent),
      COMMAND(CopyMesh, AnyMesh, AnyParent),
      COMMAND(RepeatMesh, AnyMesh, AnyParent),
      COMMAND(AddSmallMesh, AnyMesh, AnyMesh),
      COMMAND(SmallMeshCSG, AnyMesh, AnyMesh),
      COMMAND(MeshWidth, AnyMesh),
      COMMAND(MeshCullRadius, AnyMesh),
      COMMAND(FitMesh, AnyMesh),
      COMMAND(PositionMesh, AnyMesh),
      COMMAND(RotateMesh, AnyMesh),
      COMMAND(ScaleMesh, AnyMesh),
      COMMAND(FlipMesh, AnyMesh),
      COMMAND(MeshColor, OrNull<AnyMesh>),
      COMMAND(MeshAlpha, OrNull<AnyMesh>),
      COMMAND(UpdateNormals, OrNull<AnyEntity>),
      COMMAND(MeshUpdateNormals, OrNull<AnyMesh>),
  };
}

}  // namespace lifetimes
