/*
 * Checks that a repeated and a copied mesh use their source's collision tree, that recolouring
 * keeps it, and that scaling gives source and repeat another tree while the copy stays on the
 * first.
 */
#include <gtest/gtest.h>

#include "mesh/model/mesh.h"

namespace veltrim {
namespace {

TEST(SharedTree, MeshesOfOneShapeHoldOneTree) {
  const Owned<Mesh> source(Mesh::CreateCube(nullptr));
  const Owned<Mesh> repeat(source->RepeatMesh(nullptr));
  const Owned<Mesh> copy(static_cast<Mesh*>(source->CopyEntity(nullptr)));
  const MeshCollider* first = &copy->TreeCheck();
  EXPECT_EQ(&source->TreeCheck(), first);

  source->MeshColor(1, 0, 0);
  EXPECT_EQ(&source->TreeCheck(), first);

  source->ScaleMesh({2, 2, 2});
  EXPECT_NE(&source->TreeCheck(), first);
  EXPECT_EQ(&repeat->TreeCheck(), &source->TreeCheck());
  EXPECT_EQ(&copy->TreeCheck(), first);
}

}  // namespace
}  // namespace veltrim
