/*
 * Creates octrees and fills them with meshes or blocks, packing loose floats into vectors on the
 * way.
 */
#include "core/commands/command.h"
#include "terrain/ground/octree.h"

// The sizes are half extents: a half_width of 50 asks for a tree 100 units wide.
OcTree* CreateOcTree(float half_width, float half_height, float half_depth, Entity* parent) {
  return Guarded([&] { return OcTree::CreateOcTree({half_width, half_height, half_depth}, parent); });
}

// The position and the near and far range are given per call, so levels can have different ranges.
void OctreeMesh(OcTree* octree, Mesh* mesh, int level, float x, float y, float z, float near_range,
                float far_range) {
  Guarded([&] { octree->OctreeMesh(mesh, level, {x, y, z}, near_range, far_range); });
}

void OctreeBlock(OcTree* octree, Mesh* mesh, int level, float x, float y, float z, float near_range,
                 float far_range) {
  Guarded([&] { octree->OctreeBlock(mesh, level, {x, y, z}, near_range, far_range); });
}

VELTRIM_USERDATA_COMMANDS(Octree, OcTree)
