#pragma once

#include <veltrim.h>

// The live entities. They are found by walking the tree, so the ones that copies, model files and emitters
// bring are played with too, and the ones that died with a subtree are not.
namespace lifetimes {

/// Must follow whatever may have made or freed an entity. It frees the entities that are too many, and
/// hides fluids: drawing one takes longer than all the rest of an input.
void TakeCensus();
/// For a mesh that may have left the tree, where no walk would find it.
void HoldOutsideTree(Mesh* mesh);
void FreeAllEntities();

// Each gives a live entity of its kind, which it makes if there is none.
Entity* AnyEntity();
Camera* AnyCamera();
Light* AnyLight();
Mesh* AnyMesh();  ///< Also of the kinds that build on a mesh.
Sprite* AnySprite();
ParticleEmitter* AnyEmitter();
Terrain* AnyTerrain();
Geosphere* AnyGeosphere();
OcTree* AnyOcTree();
Fluid* AnyFluid();
VoxelSprite* AnyVoxelSprite();

/// With a narrow view, which keeps fluids quick.
Camera* NewCamera(Entity* parent);

/// Null, the root pivot, or any entity.
Entity* AnyParent();

// EntityClass does not tell these kinds from others, so each new one is marked. Null is passed over.
Terrain* AsTerrain(Terrain* terrain);
Geosphere* AsGeosphere(Geosphere* geosphere);
OcTree* AsOcTree(OcTree* octree);
Fluid* AsFluid(Fluid* fluid);
VoxelSprite* AsVoxelSprite(VoxelSprite* voxels);

}  // namespace lifetimes
