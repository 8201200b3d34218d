/*
 * Renders small scenes of full-bright walls and reads pixels back to check what a camera adds to a
 * frame: what it clears, its turn among other cameras, its fog and its response to scene changes.
 * Cameras draw one after another into the same picture, so what a later one clears or leaves alone
 * decides which colours survive. Walls and clear colours differ, so a single sampled pixel tells
 * what was drawn there last.
 */
#include <functional>

#include "support/placement.h"
#include "support/scene_fixture.h"

namespace {

using CameraPass = SceneTest;

Camera* CameraClearingTo(Pixel color, Entity* parent = nullptr) {
  Camera* camera = CreateCamera(parent);
  CameraClsColor(camera, color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f);
  return camera;
}

/// A full-bright quad, `distance` in front of (x, 0, 0), that covers the middle of the view from there.
Mesh* Wall(float x, float distance, Pixel color) {
  return Glowing(CreateQuad(PlacedPivot(nullptr, {x, 0, distance})), color);
}

void FogFromTwoToTen(Camera* camera) {
  CameraFogMode(camera, 5);
  CameraFogColor(camera, 1, 0, 0);
  CameraFogRange(camera, 2, 10);
}

TEST_F(CameraPass, ClearsOnlyItsViewportCountedFromTheBottomLeft) {
  CreateCamera(nullptr);
  CameraViewport(CameraClearingTo({51, 102, 153}), 10, 20, 30, 40);

  const Picture picture = Render();
  EXPECT_EQ(CountPixels(picture, {51, 102, 153}), 30 * 40);
  EXPECT_EQ(CountPixels(picture, kBlack), kWidth * kHeight - 30 * 40);
  // The viewport covers columns 10 to 39 and rows 20 to 59 above the bottom, but a picture counts
  // its rows from the top. Its lower left pixel is therefore in row kHeight - 21 and its upper
  // right one in row kHeight - 60.
  EXPECT_TRUE(IsColor(picture.At(10, kHeight - 21), {51, 102, 153}));
  EXPECT_TRUE(IsColor(picture.At(39, kHeight - 60), {51, 102, 153}));
}

TEST_F(CameraPass, ACameraKeepsTheScreenSizeItWasMadeWith) {
  CameraClearingTo(kRed);
  Graphics3D(40, 30);
  CameraClearingTo(kGreen);

  const Picture picture = Render();
  EXPECT_EQ(CountPixels(picture, kGreen), 40 * 30);
  EXPECT_EQ(CountPixels(picture, kRed), kWidth * kHeight - 40 * 30);
}

TEST_F(CameraPass, ClearModeKeepsTheColourOrDepthOfTheCameraBefore) {
  CreateCamera(nullptr);
  Wall(0, 4, kRed);
  Camera* second = CameraClearingTo(kBlue, PlacedPivot(nullptr, {100, 0, 0}));
  Wall(100, 8, kGreen);

  // The first camera leaves red at depth 4, and the second has green at depth 8 to draw. Where the
  // old depth is kept, green fails the depth test, so {7, 0} shows fresh blue and {0, 0} the old
  // red. The 7 shows that values other than 1 also switch clearing on.
  const struct {
    int color, depth;
    Pixel centre, corner;
  } cases[] = {{1, 1, kGreen, kBlue}, {0, 7, kGreen, kBlack}, {7, 0, kBlue, kBlue}, {0, 0, kRed, kBlack}};
  for (const auto& [color, depth, centre, corner] : cases) {
    CameraClsMode(second, color, depth);
    EXPECT_TRUE(IsColor(RenderCentre(), centre)) << color << " " << depth;
    EXPECT_TRUE(IsColor(Screen().At(0, 0), corner)) << color << " " << depth;
  }
}

TEST_F(CameraPass, HigherOrdersRenderFirstAndTiesKeepTheirLastSequence) {
  Camera* red = CameraClearingTo(kRed);
  Camera* green = CameraClearingTo(kGreen);
  EXPECT_TRUE(IsColor(RenderCentre(), kGreen));
  EntityOrder(green, 5, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
  // Both orders are equal again, yet red stays on top: the tie keeps the sequence of the last
  // frame instead of returning to the order of creation.
  EntityOrder(red, 5, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

TEST_F(CameraPass, ACameraUnderAHiddenParentDrawsNothing) {
  CameraClearingTo(kRed);
  Entity* rig = CreatePivot(nullptr);
  CameraClearingTo(kGreen, rig);
  HideEntity(rig);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

TEST_F(CameraPass, EveryChangeBetweenTwoFramesShows) {
  CreateCamera(nullptr);
  Mesh* wall = Wall(100, 4, kGreen);
  Entity* holder = GetParentEntity(wall);
  Entity* elsewhere = PlacedPivot(nullptr, {0, 100, 4});
  const auto place = [&](float x) { PositionEntity(holder, x, 0, 4, kLocal); };

  // Each entry starts from the state that the earlier ones left, so their sequence matters.
  // Scaling by 200 stretches the wall from x = 100 back over the centre, shifting the vertices by
  // -100 cancels the height of the new parent, and freeing that parent takes the wall with it.
  const std::pair<std::function<void()>, bool> changes[] = {
      {[&] { place(0); }, true},
      {[&] { place(100); }, false},
      {[&] { ScaleEntity(wall, 200, 1, 1, kLocal); }, true},
      {[&] { ScaleEntity(wall, 1, 1, 1, kLocal), HideEntity(holder); }, false},
      {[&] { place(0); }, false},
      {[&] { ShowEntity(holder); }, true},
      {[&] { EntityParent(wall, elsewhere, kLocal); }, false},
      {[&] { PositionMesh(wall, 0, -100, 0); }, true},
      {[&] { MoveEntity(wall, 0, 0, 1), FreeEntity(elsewhere); }, false}};
  RenderWorld();
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    changes[i].first();
    EXPECT_TRUE(IsColor(RenderCentre(), changes[i].second ? kGreen : kBlack)) << "change " << i;
  }
}

TEST_F(CameraPass, FogIsLinearAlsoAfterAFrameWithoutAndSparesTheBackground) {
  Camera* camera = CameraClearingTo(kBlue);
  Mesh* wall = Wall(0, 0, kGreen);
  RenderWorld();
  FogFromTwoToTen(camera);

  // The share of fog runs from 0 at distance 2 to 1 at distance 10. At 4 it is (4 - 2) / 8 = 0.25,
  // which leaves 191 of the green and adds 64 of red.
  const std::pair<float, Pixel> cases[] = {{1.5f, kGreen}, {4, {64, 191, 0}}, {8, {191, 64, 0}}, {12, kRed}};
  for (const auto& [distance, color] : cases) {
    PositionEntity(wall, 0, 0, distance, kLocal);
    EXPECT_TRUE(IsColor(RenderCentre(), color)) << distance;
  }
  EXPECT_TRUE(IsColor(Screen().At(0, 0), kBlue));
}

TEST_F(CameraPass, EachCameraHasItsOwnFogAlsoAfterASecondStart) {
  Wall(0, 6, kGreen);
  Camera* cameras[4];
  for (int i = 0; i < 4; ++i) {
    cameras[i] = CreateCamera(nullptr);
    CameraViewport(cameras[i], 32 * i, 0, 32, kHeight);
    if (i == 1 || i == 2) FogFromTwoToTen(cameras[i]);
  }
  CameraFogColor(cameras[2], 0, 0, 1);
  CameraFogRange(cameras[2], 5, 9);

  // The wall is 6 away, so the second camera mixes in (6 - 2) / 8 = 0.5 of red and the third (6 -
  // 5) / 4 = 0.25 of blue.
  const Pixel colors[] = {kGreen, {128, 128, 0}, {0, 191, 64}, kGreen};
  for (int start = 0; start < 2; ++start) {
    const Picture picture = Render();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(IsColor(picture.At(32 * i + 16, kHeight / 2), colors[i])) << i;
    Graphics3D(kWidth, kHeight);
  }
}

TEST_F(CameraPass, ACopyDrawsTheSamePicture) {
  CreateCamera(PlacedPivot(nullptr, {0, 0, 100}));
  Wall(0, 6, kGreen);
  Wall(2, 9, kWhite);
  Camera* source = CameraClearingTo(kBlue);
  TurnEntity(source, 3, 4, 20, kLocal);
  CameraViewport(source, 10, 20, 90, 60);
  CameraRange(source, 2, 8);
  CameraZoom(source, 0.5f);
  CameraProjMode(source, 2);
  FogFromTwoToTen(source);
  const Picture expected = Render();
  // Without the half-fogged wall in view, two empty pictures would pass the comparison below.
  ASSERT_GT(CountPixels(expected, {128, 128, 0}, 10), 100);

  CopyEntity(source, nullptr);
  FreeEntity(source);
  EXPECT_TRUE(IsSamePicture(Render(), expected));
}

}  // namespace
