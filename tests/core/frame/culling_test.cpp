/*
 * Checks which meshes are dropped before drawing, by looking at the centre pixel or at the number
 * that EntityInView returns. A mesh is judged by a sphere around its box, which has to follow the
 * mesh's vertices, its scale and its parents. Several tests put a mesh's origin far outside the
 * view while its geometry still reaches the centre, so a wrong sphere shows up as a black pixel.
 */
#include "support/stage_fixture.h"

namespace {

using CullingTest = StageTest;

TEST_F(CullingTest, ASmallThingJustPastTheNearPlaneIsDrawn) {
  Mesh* speck = Card(kRed, 1.2f);
  ScaleEntity(speck, 0.1f, 0.1f, 0.1f, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
  // The card is only 0.2 past the near plane, and its small radius does not bring the sum up to 1,
  // so the result is cut to 0 although the card is drawn.
  EXPECT_EQ(EntityInView(speck, camera), 0) << "the command rounds its distance down";
}

TEST_F(CullingTest, TheSphereSurroundsTheMiddleOfTheBoxAndGrowsWithTheLargestScale) {
  Render();
  Pivot* parent = CreatePivot(nullptr);
  Mesh* cube = CreateCube(parent);
  ScaleMesh(cube, 1, 2, 1);
  PositionMesh(cube, 0, 0, 50);
  // The distance past the near plane plus a radius of 2 * sqrt(3).
  EXPECT_EQ(EntityInView(cube, camera), 52);
  // The parent's largest scale multiplies the radius: 49 + 10 * 2 * sqrt(3) is 83.6, cut to 83.
  ScaleEntity(parent, 1, 10, 1, 0);
  EXPECT_EQ(EntityInView(cube, camera), 83);
  MeshCullRadius(cube, 0.55f);
  // A radius set by hand survives this reshaping and still scales with the parent: 49 + 0.55 * 10
  // = 54.5.
  ScaleMesh(cube, 3, 1, 1);
  EXPECT_EQ(EntityInView(cube, camera), 54);
  TurnEntity(parent, 0, 180, 0, 0);
  EXPECT_EQ(EntityInView(cube, camera), 0);
}

TEST_F(CullingTest, AFixedRadiusDecidesForTheMeshAndItsCopies) {
  Mesh* wall = Card(kRed);
  ScaleMesh(wall, 20, 1, 1);
  PositionEntity(wall, 50, 0, 5, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));

  MeshCullRadius(wall, 1);
  // The copy is made after the radius is set, and black needs both walls to be culled.
  CopyEntity(wall, nullptr);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
}

TEST_F(CullingTest, AMeshIsCulledByWhereItIsNow) {
  Pivot* parent = CreatePivot(nullptr);
  Mesh* card = Card(kRed);
  EntityParent(card, parent, 1);
  PositionEntity(parent, 100, 0, 0, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
  PositionEntity(parent, 0, 0, 0, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

TEST_F(CullingTest, AnEditedMeshIsCulledByItsNewShape) {
  Mesh* card = Card(kRed);
  PositionMesh(card, 100, 0, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
  Surface* surface = GetSurface(card, 1);
  for (int i = 0; i < 4; ++i) VertexCoords(surface, i, VertexX(surface, i) - 100, VertexY(surface, i), 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

TEST_F(CullingTest, AMirroringScaleCountsByItsSize) {
  Mesh* card = Card(kRed);
  // Drawing both sides keeps the reversed winding of a negative scale from hiding the card.
  EntityFX(card, kFullBright | kTwoSided, 0);
  ScaleEntity(card, -100, 1, 1, 0);
  PositionEntity(card, 50, 0, 5, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

TEST_F(CullingTest, HiddenAndFullyTransparentMeshesAreLeftOutButOnlyHidingReachesChildren) {
  Mesh* parent = Card(kBlack, 2);
  EntityBlend(parent, 2, 0);
  EntityParent(Card(kRed), CreatePivot(parent), 1);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
  EntityAlpha(parent, 0, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
  HideEntity(parent);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
}

}  // namespace
