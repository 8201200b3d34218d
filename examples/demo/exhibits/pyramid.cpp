// An octree: a fractal pyramid of 64 boxes, all filled by the same four cubes.

#include <memory>
#include <vector>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

constexpr int kLevel = 3, kBoxesAcross = 1 << kLevel;
constexpr float kHalfSize = 0.55f;

float CentreOfBox(int number) { return kHalfSize * ((2 * number + 1.0f) / kBoxesAcross - 1); }

}  // namespace

Animation BuildPyramid(Entity* stand) {
  const Color colors[] = {{1, 0.45f, 0.3f}, {1, 0.82f, 0.3f}, {0.3f, 0.85f, 0.8f}, {0.95f, 0.93f, 0.9f}};
  OcTree* octree = CreateOcTree(kHalfSize, kHalfSize, kHalfSize, stand);
  PositionEntity(octree, 0, 1.8f * kHalfSize, 0, 0);

  // Blocks leave the tree, so ClearWorld does not free them. They go with the animation.
  std::vector<std::shared_ptr<Mesh>> blocks;
  constexpr int kHalf = kBoxesAcross / 2;
  for (int corner = 0; corner < 4; ++corner) {
    Mesh* block = blocks.emplace_back(CreateCube(nullptr), FreeEntity).get();
    Tint(block, colors[corner]);
    for (int box = 0; box < kHalf * kHalf; ++box) {
      const int x = corner % 2 * kHalf + box % kHalf, z = corner / 2 * kHalf + box / kHalf;
      // At every level this keeps four of the eight boxes, no two of them side by side.
      const int y = x ^ z;
      OctreeBlock(octree, block, kLevel, CentreOfBox(x), CentreOfBox(y), CentreOfBox(z), 0, 1000);
    }
  }
  return [octree, blocks](float seconds) { RotateEntity(octree, 25, 20 * seconds, 15, 0); };
}

}  // namespace demo
