/*
 * Tests a voxel sprite, which shows a volume as three stacks of parallel slices, one stack per
 * axis. The fixture sets full ambient light, builds small tiled materials and frees them after
 * each test. Most checks read pixels: additive blending turns the red channel into a slice
 * counter, and coloured voxels show which part of the volume faces the camera.
 */
#include "support/allocation_count.h"
#include "support/mesh_reading.h"
#include "support/stage_fixture.h"

namespace {

class VoxelSpriteTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    AmbientLight(1, 1, 1);
    ClearTextureFilters();
  }

  void TearDown() override {
    for (Material* material : materials) FreeTexture(material);
    StageTest::TearDown();
  }

  /// 2 x 2 voxels to a tile, with the tiles one below the other.
  Material* MaterialOf(const std::vector<Pixel>& voxels, int flags = 0) {
    const std::string file = SaveImage("voxels.png", Cells(2, 1, voxels));
    return materials.emplace_back(LoadMaterial(file.c_str(), flags, 2, 2, 0, voxels.size() / 4));
  }

  static VoxelSprite* SpriteAt(float z, int half_slices = 4) {
    VoxelSprite* sprite = CreateVoxelSprite(half_slices, nullptr);
    PositionEntity(sprite, 0, 0, z, 0);
    return sprite;
  }

  /// Each slice then adds 10 to the red of the pixels that it covers.
  static void CountSlicesOf(VoxelSprite* sprite) {
    EntityColor(sprite, 10 / 255.0f, 0, 0, 0);
    EntityBlend(sprite, kAdd, 0);
  }

  std::vector<Material*> materials;
};

TEST_F(VoxelSpriteTest, HasThreeStacksInFixedBounds) {
  VoxelSprite* sprite = SpriteAt(5);
  ASSERT_EQ(CountSurfaces(sprite), 3);
  // 4 half slices make 2 * 4 + 1 = 9 slices of 4 vertices, spaced 2 / 8 = 0.25 apart. Vertex 5 is
  // in the second slice, so it lies at -1 + 0.25 along the stack's axis, with texture coordinate 1
  // / 8.
  const Triple positions[] = {{-0.75f, 1, -1}, {1, -0.75f, -1}, {1, -1, -0.75f}};
  const Triple coordinates[] = {{0.125f, 1, 0}, {1, 0.125f, 0}, {1, 0, 0.125f}};
  for (int axis = 0; axis < 3; ++axis) {
    Surface* stack = GetSurface(sprite, axis + 1);
    EXPECT_EQ(CountVertices(stack), 36);
    EXPECT_EQ(CountTriangles(stack), 9);
    EXPECT_EQ(PositionOf(stack, 5), positions[axis]);
    EXPECT_EQ(TexCoordsOf(stack, 5, 2), coordinates[axis]);
  }
  ScaleMesh(sprite, 3, 3, 3);
  EXPECT_EQ(SizeOf(sprite), (Triple{2, 2, 2}));
}

TEST_F(VoxelSpriteTest, DistanceHalvesTheSlices) {
  CameraRange(camera, 0.1f, 64);
  VoxelSprite* sprite = SpriteAt(0);
  CountSlicesOf(sprite);
  const struct {
    float z;
    int slices;
  } cases[] = {{3.9f, 9}, {4.1f, 4}, {8.1f, 2}, {12.1f, 1}, {16.1f, 0}, {64.5f, 0}, {-0.3f, 3}};
  // Every 64 / 16 = 4 units of depth halve the count, rounding down: 9, 4, 2, 1, 0. At -0.3 only
  // the slices at 0.2, 0.45 and 0.7 lie beyond the near plane at 0.1, hence 3.
  for (const auto& [z, slices] : cases) {
    PositionEntity(sprite, 0, 0, z, 0);
    EXPECT_EQ(RenderCentre().red, 10 * slices) << z;
  }
  EXPECT_EQ(AllocationsDuring(RenderWorld), 0u);

  // Its middle is more than a level's worth behind the eye.
  ScaleEntity(sprite, 10, 10, 10, 0);
  // Slices are now 2.5 apart and only those at 1.5 and 4 are in front of the eye. Both must be
  // drawn, so a negative depth may not halve the count.
  PositionEntity(sprite, 0, 0, -6, 0);
  EXPECT_EQ(RenderCentre().red, 20);
}

TEST_F(VoxelSpriteTest, ShowsTheMaterialFromEverySide) {
  VoxelSprite* sprite = SpriteAt(2.2f);
  VoxelSpriteMaterial(sprite, MaterialOf({kRed, kGreen, kBlue, kYellow, kWhite, kGrey, kGrey, kWhite}));
  const struct {
    float pitch, yaw;
    Quarters seen;
  } cases[] = {
      {0, 0, {kBlue, kYellow, kRed, kGreen}},
      {0, 90, {kGrey, kBlue, kWhite, kRed}},
      {-90, 0, {kRed, kGreen, kWhite, kGrey}},
  };
  for (const auto& [pitch, yaw, seen] : cases) {
    RotateEntity(sprite, pitch, yaw, 0, 0);
    EXPECT_TRUE(HasQuarters(Render(), seen)) << pitch << " " << yaw;
  }
}

TEST_F(VoxelSpriteTest, LayersUpToEightMaterialsAndForgetsFreedOnes) {
  VoxelSprite* sprite = SpriteAt(3);
  VoxelSpriteMaterial(sprite, MaterialOf(std::vector(4, kYellow)));
  VoxelSpriteMaterial(sprite, nullptr);
  Material* white = MaterialOf(std::vector(4, kWhite));
  for (int layer = 1; layer < 7; ++layer) VoxelSpriteMaterial(sprite, white);
  // Yellow, six whites and this cyan fill the eight layers and multiply to green. Had the null
  // taken a layer, cyan would be the ninth and the result yellow; the black one below is that
  // ninth and changes nothing.
  VoxelSpriteMaterial(sprite, MaterialOf(std::vector(4, Pixel{0, 255, 255})));
  EXPECT_TRUE(IsColor(RenderCentre(), kGreen));
  VoxelSpriteMaterial(sprite, MaterialOf(std::vector(4, kBlack)));
  EXPECT_TRUE(IsColor(RenderCentre(), kGreen));

  FreeTexture(materials.front());
  // TearDown frees whatever is still listed, so a material freed here has to leave the list.
  materials.erase(materials.begin());
  EXPECT_TRUE(IsColor(RenderCentre(), {0, 255, 255}));
}

TEST_F(VoxelSpriteTest, AMaskedMaterialShowsWhatLiesBehindClearVoxels) {
  constexpr Pixel kClear{0, 0, 0, 0};
  VoxelSprite* sprite = SpriteAt(2.2f);
  VoxelSpriteMaterial(sprite,
                      MaterialOf({kRed, kClear, kClear, kClear, kGreen, kGreen, kClear, kClear}, kMasked));
  Card(kBlue, 20);
  CameraProjMode(camera, 2);
  // Green belongs to the second tile and shows through a clear voxel of the first; where both
  // tiles are clear, the card shows.
  EXPECT_TRUE(HasQuarters(Render(), {kBlue, kBlue, kRed, kGreen}));
}

TEST_F(VoxelSpriteTest, OddCountsCopiesAndClearedStacksDrawSafely) {
  // 8192 would need 4 * 16385 = 65540 vertices, more than 16-bit indices can number; 8191, drawn
  // below, needs 65532.
  for (const int half_slices : {-1, 0, 8192}) {
    VoxelSprite* empty = SpriteAt(3, half_slices);
    EXPECT_EQ(CountSurfaces(empty), 3);
    EXPECT_EQ(CountVertices(GetSurface(empty, 3)), 0) << half_slices;
  }
  VoxelSprite* sprite = SpriteAt(3);
  Mesh* copy = CopyEntity(sprite, nullptr);
  EXPECT_EQ(GeometryOf(copy), GeometryOf(sprite));
  RenderWorld();
  FreeEntity(copy);

  ClearSurface(GetSurface(sprite, 3), 1, 0);
  // The stack now holds one vertex, too few for any slice, and must draw nothing.
  AddVertex(GetSurface(sprite, 3), 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(CountPixels(Render(), kBlack), kWidth * kHeight);
  SpriteAt(3, 8191);
  CameraViewport(camera, kWidth / 2 - 2, kHeight / 2 - 2, 4, 4);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
}

}  // namespace
