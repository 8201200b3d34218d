/*
 * Checks sprites drawn as points, which are gathered in a batch, an entity of its own under the
 * root. Rendering adds a sprite's current point to the batch, and with a trail set the batch keeps
 * earlier points, which move and fade from one pass to the next. The tests count pixels, and find
 * the batch by name to count the points it keeps.
 */
#include "opengl.h"
#include "support/allocation_count.h"
#include "support/stage_fixture.h"

namespace {

/// One point in the middle of the view, at a distance where a unit is 8 pixels. Untextured, it is 16 wide.
class ParticleBatchTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // The root is reached as the parent of an entity created without one.
    root = GetParentEntity(CreatePivot(nullptr));
    sprite = CreateSprite(nullptr);
    PositionEntity(sprite, 0, 0, 8, 0);
    SpriteRenderMode(sprite, kPoints);
  }

  Mesh* Batch() const { return FindChild(root, "batch"); }
  // Names the newest top-level entity, so it has to run after the batch is made and before
  // anything else is created at the top level.
  void NameBatch() const { NameEntity(GetChild(root, CountChildren(root)), "batch"); }
  int PointsKept() const { return CountVertices(GetSurface(Batch(), 1)); }

  Entity* root = nullptr;
  Sprite* sprite = nullptr;
};

TEST_F(ParticleBatchTest, APointIsFullBrightAndShowsOnlyInThePassThatSawIt) {
  AmbientLight(0, 0, 0);
  EntityColor(sprite, 0, 1, 0, 0);
  EntityFX(sprite, 0, 0);
  EXPECT_EQ(CountPixels(Render(), kGreen), 16 * 16);
  HideEntity(sprite);
  EXPECT_EQ(CountPixels(Render(), kGreen), 0);
}

TEST_F(ParticleBatchTest, TheTextureSetsTheSizeAndIsUpright) {
  PositionEntity(sprite, 0, 0, 32, 0);
  Texture* texture = FourColorTexture();
  EntityTexture(sprite, texture, 0, 0, 0);
  const Picture picture = Render();
  // A textured point is 64 pixels wide at distance 32 and covers 32 to 96, so the samples at 48
  // and 80 are the middles of its quarters. Untextured, it shrinks from 16 pixels at distance 8 to
  // 4 here.
  EXPECT_EQ(kWidth * kHeight - CountPixels(picture, kBlack), 64 * 64);
  EXPECT_TRUE(IsColor(picture.At(48, 48), kRed));
  EXPECT_TRUE(IsColor(picture.At(80, 80), kYellow));
  FreeTexture(texture);
  EXPECT_EQ(CountPixels(Render(), kWhite), 4 * 4);
}

TEST_F(ParticleBatchTest, PointsBlendAndTakeTheirPlaceInDepthLikeAMesh) {
  Card(kBlue, 10);
  EntityColor(sprite, 1, 0, 0, 0);
  EntityBlend(sprite, 3, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), {255, 0, 255}));
  Card(kGreen, 5);
  EXPECT_TRUE(IsColor(RenderCentre(), kGreen));
  EntityOrder(sprite, -1, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kYellow));
}

TEST_F(ParticleBatchTest, ATrailDriftsFadesAndLosesItsOldestPoints) {
  ParticleTrail(sprite, 4);
  NameBatch();
  ParticleVector(sprite, 0, 2, 0);
  for (int i = 0; i < 9; ++i) RenderWorld();
  const Picture picture = Render();
  EXPECT_TRUE(IsColor(picture.At(64, 64), kWhite));
  // A step of 2 units is 16 pixels. One step up, 3/4 of 255 is left, which is 191; three steps up
  // it is 1/4, or 64.
  EXPECT_TRUE(IsColor(picture.At(64, 48), {191, 191, 191}));
  EXPECT_TRUE(IsColor(picture.At(64, 16), {64, 64, 64}));
  // Four points were drawn, but the oldest is dropped once its last step is over.
  EXPECT_EQ(PointsKept(), 3);
  EXPECT_EQ(MeshWidth(Batch()), 2e9f);
  EXPECT_EQ(AllocationsDuring([] { RenderWorld(), glFinish(); }), 0u);

  ParticleColor(sprite, 0, -1, -1, 0);
  RenderWorld();
  // The change is spread over the trail's length of 4: green and blue lose a quarter in the first
  // step, while red stays full because alpha no longer falls.
  EXPECT_TRUE(IsColor(Render().At(64, 48), {255, 191, 191}));

  ParticleVector(sprite, 0, 0, 1);
  RenderWorld();
  // A z of 1 brings points nearer to the camera, from 8 to 7.
  EXPECT_EQ(VertexZ(GetSurface(Batch(), 1), 2), 7);

  ParticleTrail(sprite, 0);
  RenderWorld();
  EXPECT_EQ(PointsKept(), 0);
}

TEST_F(ParticleBatchTest, AHiddenBatchGathersNothingAndAFreedOneIsMadeAnew) {
  ParticleTrail(sprite, 100);
  NameBatch();
  HideEntity(Batch());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
  ShowEntity(Batch());
  RenderWorld();
  // Had the three hidden passes been gathered, there would be four points.
  EXPECT_EQ(PointsKept(), 1);

  FreeEntity(Batch());
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
  NameBatch();
  // The new batch starts without the old one's trail length, so it keeps nothing after drawing.
  EXPECT_EQ(PointsKept(), 0);
}

TEST_F(ParticleBatchTest, TheTrailCommandsAcceptNull) {
  const int entities = CountChildren(root);
  ParticleColor(nullptr, 0, 0, 0, 0);
  ParticleTrail(nullptr, 2);
  ParticleVector(nullptr, 0, 0, 0);
  EXPECT_EQ(CountChildren(root), entities);
}

}  // namespace
