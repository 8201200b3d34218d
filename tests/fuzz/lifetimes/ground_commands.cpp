/*
 * Lists the commands for terrains, geospheres and octrees. Whatever creates or loads one goes
 * through a marking function, since the Any functions recognize these kinds only by that mark.
 * Meshes given to an octree need care of their own, as they may leave the tree or be drawn while
 * hidden.
 */
#include <string_view>

#include "fuzz/lifetimes/assets.h"
#include "fuzz/lifetimes/command.h"

namespace lifetimes {
namespace {

// Covers a negative size, zero and sizes that are no power of two, next to usual ones such as 8
// and 16.
constexpr auto Size = Between<-1, 17>;
constexpr auto Level = Between<-1, 3>;

void PlaceBlock(OcTree* octree, Mesh* mesh, int level, float x, float y, float z, float near_range,
                float far_range) {
  OctreeBlock(octree, mesh, level, x, y, z, near_range, far_range);
  // Without this, a mesh that the octree took out of the tree would be missed by the census and by
  // the final cleanup.
  HoldOutsideTree(mesh);
}

/// An octree draws its meshes even while they are hidden, as fluids are kept.
Mesh* MeshButNoFluid() {
  // The class alone decides here, whether or not the fluid bears its mark. The quad joins the live
  // list at the next census.
  Mesh* mesh = AnyMesh();
  return EntityClass(mesh) == std::string_view("Fluid") ? CreateQuad(nullptr) : mesh;
}

float NearRange() { return Flag() ? Number() : 0; }

}  // namespace

Family GroundCommands() {
  return {
      COMMAND(kMarked<AsTerrain, CreateTerrain>, Size, AnyParent),
      COMMAND(kMarked<AsTerrain, LoadTerrain>, AnyHeightmap, AnyParent),
      COMMAND(ModifyTerrain, AnyTerrain),
      COMMAND(TerrainHeight, AnyTerrain),
      COMMAND(TerrainX, AnyTerrain),
      COMMAND(TerrainY, AnyTerrain),
      COMMAND(TerrainUpdateNormals, OrNull<AnyTerrain>),
      COMMAND(kMarked<AsGeosphere, CreateGeosphere>, Size, AnyParent),
      COMMAND(kMarked<AsGeosphere, LoadGeosphere>, AnyHeightmap, AnyParent),
      COMMAND(ModifyGeosphere, AnyGeosphere),
      COMMAND(GeosphereHeight, AnyGeosphere),
      COMMAND(GeosphereUpdateNormals, OrNull<AnyGeosphere>),
      COMMAND(kMarked<AsOcTree, CreateOcTree>, Number, Number, Number, AnyParent),
      COMMAND(OctreeMesh, AnyOcTree, MeshButNoFluid, Level, Number, Number, Number, NearRange),
      COMMAND(PlaceBlock, AnyOcTree, AnyMesh, Level, Number, Number, Number, NearRange),
  };
}

}  // namespace lifetimes
