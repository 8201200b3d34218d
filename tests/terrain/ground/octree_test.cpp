/*
 * Checks an octree that stretches shared meshes, called blocks, over its boxes, and also shows
 * level meshes that keep their own size. The fixture's octree reaches 8 units from its centre in x
 * and y and 2 in z, and the camera stands 10 away, so the front face just fills the view. Tests
 * fill a slot by giving a level, a point inside a box and a near and far distance, then look at
 * rendered quarters, picks and falling walkers. Sweeps and renders both change which level meshes
 * are hidden, so their order matters.
 */
#include <climits>

#include "support/allocation_count.h"
#include "terrain/ground/ground_fixture.h"

namespace {

/// At level 1 each box of the octree lies in one quarter of the picture.
class OctreeTest : public GroundTest {
 protected:
  void SetUp() override {
    GroundTest::SetUp();
    octree = CreateOcTree(8, 8, 2, nullptr);
    PositionEntity(camera, 0, 0, -10, 0);
  }

  void TearDown() override {
    // Blocks outlive the octree that shows them, so the fixture frees them itself. A test that
    // frees one early must also take it out of the list, or it would be freed twice.
    for (Mesh* block : blocks) FreeEntity(block);
    GroundTest::TearDown();
  }

  Mesh* Block(Pixel color) { return blocks.emplace_back(Glowing(CreateCube(nullptr), color)); }

  static Mesh* CubeAt(Pixel color, float x, float y, float z) {
    Mesh* cube = Glowing(CreateCube(nullptr), color);
    PositionEntity(cube, x, y, z, 0);
    return cube;
  }

  OcTree* octree = nullptr;
  std::vector<Mesh*> blocks;
};

TEST_F(OctreeTest, ABlockFillsEachOfItsBoxes) {
  Mesh *red = Block(kRed), *green = Block(kGreen);
  OctreeBlock(octree, red, 1, -8, 0, -1, 0, 100);
  OctreeBlock(octree, red, 1, 0, -1, -1, 0, 100);
  OctreeBlock(octree, red, 1, 0, 0, -1, 0, 100);
  // The point 7, 7 lies in the same box as 0, 0, so green replaces the red block set just before.
  OctreeBlock(octree, green, 1, 7, 7, -1, 0, 100);
  const Picture picture = Render();
  EXPECT_TRUE(HasQuarters(picture, {kRed, kGreen, kBlack, kRed}));
  // An exact quarter also means that the green cube is not drawn a second time at the origin,
  // where it was created.
  EXPECT_EQ(CountPixels(picture, kGreen), kWidth * kHeight / 4);
  EXPECT_EQ(AllocationsDuring(RenderWorld), 0u);

  OctreeBlock(octree, nullptr, 1, 7, 7, -1, 0, 100);
  EXPECT_TRUE(HasQuarters(Render(), {kRed, kBlack, kBlack, kRed}));
}

TEST_F(OctreeTest, BlocksAreDrawnOverABackdropAndBlendFromFarToNear) {
  Mesh* backdrop = Card(kBlue, 20);
  ScaleEntity(backdrop, 40, 40, 1, 0);
  EntityOrder(backdrop, 1, 0);
  Mesh *front = Block(kRed), *back = Block(kGreen);
  OctreeBlock(octree, front, 1, 1, 1, -1, 0, 100);
  OctreeBlock(octree, back, 1, 1, 1, 1, 0, 100);
  EXPECT_TRUE(HasQuarters(Render(), {kBlue, kRed, kBlue, kBlue}));
  EntityAlpha(front, 0.5f, 0);
  EntityAlpha(back, 0.5f, 0);
  // Far before near: green over blue gives 0, 128, 128, and red over that 128, 64, 64. The other
  // way round it would be 64, 128, 64.
  EXPECT_TRUE(HasQuarters(Render(), {kBlue, {128, 64, 64}, kBlue, kBlue}));
}

TEST_F(OctreeTest, ACoarseMeshGivesWayToAFineOneNearTheCamera) {
  PositionEntity(octree, 0, 0, 5, 0);
  Mesh *coarse = CubeAt(kRed, 0, 0, 0), *fine = CubeAt(kGreen, 0, 0, 3);
  OctreeMesh(octree, coarse, 0, 0, 0, 0, 20, 20);
  OctreeMesh(octree, fine, 2, 0, 0, -2, 0, 20);
  EXPECT_EQ(GetParentEntity(fine), octree);
  // Slots are given in the octree's own space: it stands at z = 5, so the slot at -2 is z = 3 in
  // the world.
  EXPECT_TRUE(IsAt(fine, 0, 0, 3));
  EXPECT_TRUE(IsColor(RenderCentre(), kGreen));

  // This takes the camera from 15 to 21 units from the octree's centre, across the distance of 20
  // given to both meshes.
  PositionEntity(camera, 0, 0, -16, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
  FreeEntity(coarse);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
}

TEST_F(OctreeTest, BlocksWithoutANearRangeAreSolidUnderAScaledParent) {
  Pivot* parent = CreatePivot(nullptr);
  EntityParent(Solid(octree), parent, 0);
  ScaleEntity(parent, 10, 10, 10, 0);
  PositionEntity(parent, 0, 500, 0, 0);
  OctreeBlock(octree, Block(kRed), 1, 1, -1, 1, 0, 100);
  // The near distance above zero keeps this block from being solid. Otherwise the pick from 600
  // would stop at its top, 580, and not at 500.
  OctreeBlock(octree, Block(kGreen), 1, 1, 1, 1, 0.1f, 100);

  EXPECT_NEAR(GroundAt(75, 19, 600), 500, 1e-3);
  EXPECT_EQ(PickedEntity(), octree);
  EXPECT_EQ(PickedSurface(), nullptr);
  EXPECT_TRUE(std::isnan(GroundAt(75, -1, 600)));

  Entity* walker = Walker(79, 510, 19, 1, 4);
  Step(walker, 0, -20, 0);
  EXPECT_TRUE(IsAt(walker, 79, 504.004f, 19, 1e-3f));

  PositionEntity(camera, 78, 422, -3, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

TEST_F(OctreeTest, ALevelMeshIsSolidNearASweepAndHiddenAgainByTheNextRender) {
  Solid(octree);
  Mesh *under = Solid(CubeAt(kRed, 5, -5, 1)), *elsewhere = Solid(CubeAt(kRed, -5, 5, 1));
  OctreeMesh(octree, under, 2, 5, -5, 1, 0, 100);
  OctreeMesh(octree, elsewhere, 2, -5, 5, 1, 0, 100);
  Entity* walker = Walker(5, -2, 1);
  Step(walker, 0, -2, 0);
  // The cube's top is at -4; the walker's radius of 1 and a gap of 0.001 make -2.999.
  EXPECT_TRUE(IsAt(walker, 5, -2.999f, 1));
  EXPECT_EQ(CollisionEntity(walker, 1), under);
  EXPECT_FALSE(EntityHidden(under));
  EXPECT_TRUE(EntityHidden(elsewhere));

  // Out of its band, having been walked on does not make it show.
  OctreeMesh(octree, nullptr, 0, 0, 0, 0, 0, 1);
  EXPECT_EQ(CountPixels(Render(), kRed), 0);
  EXPECT_TRUE(EntityHidden(under));

  EntityPickMode(octree, kSphere);
  // The line runs from y = 9 down to 5 and meets the cube's top at 6, although the last render
  // left that mesh out.
  EXPECT_EQ(LinePick(-5, 9, 1, 0, -4, 0, 0), elsewhere);
}

TEST_F(OctreeTest, ACopySharesBlocksAndForgetsOneThatIsFreed) {
  OctreeBlock(octree, Block(kRed), 1, -1, 1, -1, 0, 100);
  OctreeBlock(octree, Block(kGreen), 1, 1, 1, -1, 0, 100);
  OctreeMesh(octree, CubeAt(kBlue, 5, -5, 0), 1, 5, -5, -1, 0, 100);
  OctreeSetUserdata(octree, this);
  OcTree* copy = Solid(CopyEntity(octree, nullptr));
  EXPECT_EQ(OctreeGetUserdata(octree), this);
  EXPECT_EQ(OctreeGetUserdata(copy), nullptr);
  FreeEntity(octree);
  EXPECT_TRUE(HasQuarters(Render(), {kRed, kGreen, kBlack, kBlue}));

  FreeEntity(blocks.back());
  blocks.pop_back();
  EXPECT_TRUE(HasQuarters(Render(), {kRed, kBlack, kBlack, kBlue}));
  EXPECT_TRUE(std::isnan(GroundAt(4, -1)));
}

TEST_F(OctreeTest, WhatHasNoBoxPlacesNothing) {
  const struct {
    int level;
    float x;
  } cases[] = {{-1, 1}, {1, 8}, {1, NAN}, {INT_MAX, 1}, {INT_MAX, 0}};
  Mesh* mesh = CubeAt(kRed, 0, 0, 0);
  // For x = 8 the point is 8, 8, 1. Its z is well inside the depth of 2, so it is the upper bound
  // in x and y, which belongs to no box, that rules it out.
  for (const auto& [level, x] : cases) OctreeBlock(Solid(octree), mesh, level, x, x, x / 8, 0, 100);
  OctreeBlock(CreateOcTree(INFINITY, INFINITY, INFINITY, nullptr), mesh, INT_MAX, 0, 0, 0, 0, 100);
  CopyEntity(octree, nullptr);
  EXPECT_TRUE(std::isnan(GroundAt(0, 0)));
  const Picture picture = Render();
  EXPECT_TRUE(IsColor(picture.At(64, 64), kRed)) << "still an ordinary mesh";
  EXPECT_TRUE(HasQuarters(picture, {kBlack, kBlack, kBlack, kBlack}));

  // With the octree below the mesh, hanging the mesh in the octree would close a loop of parents.
  EntityParent(octree, mesh, 0);
  OctreeMesh(octree, mesh, 0, 0, 0, 0, 0, 100);
  OctreeBlock(octree, mesh, 0, 0, 0, 0, 0, 100);
  EXPECT_TRUE(IsSamePicture(Render(), picture));
}

}  // namespace
