/*
 * Checks the camera's projection matrix, the size at which quads are drawn, the mapping of world
 * points to viewport pixels and the test for whether an entity is in view. The fixture supplies
 * one camera under full ambient light, so unpainted meshes come out white and can be counted or
 * probed by colour. Projection and view tests call Render or RenderWorld first, then ask
 * CameraProject or EntityInView. Expected values are worked out from zoom, range and viewport
 * shape.
 */
#include "support/placement.h"
#include "support/scene_fixture.h"

namespace {

constexpr int kNoProjection = 0, kPerspective = 1, kOrthographic = 2;

class CameraProjection : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AmbientLight(1, 1, 1);
    camera = CreateCamera(nullptr);
  }

  // Sixteen floats, column by column. Both calls must return the same array, since the two
  // pointers form one range.
  std::vector<float> Matrix() const { return {CameraProjMatrix(camera), CameraProjMatrix(camera) + 16}; }

  std::vector<float> Project(float x, float y, float z) const {
    CameraProject(camera, x, y, z);
    return {ProjectedX(), ProjectedY(), ProjectedZ()};
  }

  static Mesh* QuadAt(float x, float y, float z) { return CreateQuad(PlacedPivot(nullptr, {x, y, z})); }

  Camera* camera = nullptr;
};

TEST_F(CameraProjection, TheMatrixFollowsEverySettingAtOnce) {
  CameraViewport(camera, 5, 6, 80, 60);
  CameraRange(camera, 2, 6);
  CameraZoom(camera, 3);
  // The 80 by 60 viewport turns a zoom of 3 into 3 across and 3 * 80 / 60 = 4 down. Range 2 to 6
  // gives -(6 + 2) / 4 = -2 and -2 * 6 * 2 / 4 = -6.
  const std::vector<float> perspective{3, 0, 0, 0, 0, 4, 0, 0, 0, 0, -2, -1, 0, 0, -6, 0};
  // Here the zoom is divided by the near range, 3 / 2 and 4 / 2, so the near range also sets the
  // size of the picture.
  const std::vector<float> orthographic{1.5f, 0, 0, 0, 0, 2, 0, 0, 0, 0, -0.5f, 0, 0, 0, -2, 1};
  EXPECT_TRUE(AreNear(Matrix(), perspective));

  CameraProjMode(camera, kOrthographic);
  EXPECT_TRUE(AreNear(Matrix(), orthographic));
  CameraProjMode(camera, kNoProjection);
  // This mode leaves the stored matrix as the last real projection made it.
  EXPECT_TRUE(AreNear(Matrix(), orthographic));
  CameraProjMode(camera, kPerspective);
  EXPECT_TRUE(AreNear(Matrix(), perspective));
}

TEST_F(CameraProjection, ModeZoomAndRangeDecideHowLargeAQuadIsDrawn) {
  // A perspective size follows zoom / distance, an orthographic one zoom / near range: 1 / 4 and
  // 0.25 / 1 both give 32 pixels. A side of 0 means the quad lies outside the range.
  const struct {
    int mode;
    float zoom, near_range, far_range, distance;
    int side;
  } cases[] = {{kPerspective, 1, 1, 100, 4, 32},       {kPerspective, 1, 1, 100, 8, 16},
               {kPerspective, 2, 1, 100, 8, 32},       {kPerspective, 1, 4.1f, 100, 4, 0},
               {kPerspective, 1, 1, 3.9f, 4, 0},       {kOrthographic, 0.25f, 1, 100, 4, 32},
               {kOrthographic, 0.25f, 1, 100, 80, 32}, {kOrthographic, 0.25f, 2, 100, 4, 16}};
  Mesh* quad = CreateQuad(nullptr);
  for (const auto& [mode, zoom, near_range, far_range, distance, side] : cases) {
    CameraZoom(camera, zoom);
    CameraRange(camera, near_range, far_range);
    CameraProjMode(camera, mode);
    PositionEntity(quad, 0, 0, distance, kLocal);
    EXPECT_EQ(CountPixels(Render(), kWhite), side * side) << "mode " << mode << " at " << distance;
  }
}

TEST_F(CameraProjection, WithoutAProjectionEyeCoordinatesAreDrawnAsTheyAre) {
  CameraRange(camera, 0.1f, 100);
  CameraProjMode(camera, kNoProjection);
  // A depth of 0.5 stays within GL's clip range of -1 to 1, which applies directly when nothing is
  // projected.
  ScaleEntity(QuadAt(0, 0, 0.5f), 0.25f, 0.25f, 1, kLocal);
  EXPECT_EQ(CountPixels(Render(), kWhite), 32 * 32);
}

TEST_F(CameraProjection, PointsLandInViewportPixelsFromTheTopLeft) {
  CameraViewport(camera, 10, 20, 80, 40);
  CameraRange(camera, 2, 6);
  CreateCamera(nullptr);  // renders last, with another viewport
  RenderWorld();

  EXPECT_TRUE(AreNear(Project(0, 0, 2), {40, 20, 0}));
  EXPECT_TRUE(AreNear(Project(-6, 3, 6), {0, 0, 1}));
  // Across, 1.5 / 3 is half way from the centre to the edge, so 40 + 20 = 60. Down, the 2:1
  // viewport doubles 0.75 / 3 to a half, so 20 + 10 = 30.
  EXPECT_TRUE(AreNear(Project(1.5f, -0.75f, 3), {60, 30, 0.5f}));
  EXPECT_TRUE(AreNear(Project(1, 1, 0), {-10, 60, 0})) << "the camera's own plane gives the window's origin";
}

TEST_F(CameraProjection, AProjectedPointIsWhereItWasLastDrawn) {
  EntityParent(camera, PlacedPivot(nullptr, {1, 2, -3}, {10, 20, 30}), kLocal);
  CameraZoom(camera, 0.25f);
  CreateCube(PlacedPivot(nullptr, {1, 4, 0}, {}, {0.5f, 0.5f, 0.5f}));
  for (int mode : {kPerspective, kOrthographic}) {
    CameraProjMode(camera, mode);
    const Picture picture = Render();
    // Rolling the camera after the render must not move the answer; with the live pose the point
    // would land on the opposite side of the centre.
    TurnEntity(camera, 0, 0, 180, kLocal);

    const auto at = Project(1, 4, 0);
    // Keeps the point inside the picture before its pixel is read.
    ASSERT_TRUE(AreNear({at[0], at[1]}, {kWidth / 2, kHeight / 2}, kWidth / 2 - 1));
    EXPECT_TRUE(IsColor(picture.At(static_cast<int>(at[0]), static_cast<int>(at[1])), kWhite)) << mode;
    EXPECT_TRUE(IsColor(picture.At(kWidth / 2, kHeight / 2), kBlack)) << mode;
  }
}

TEST_F(CameraProjection, InViewIsTheWholeDistanceBeyondTheNearPlaneOrZero) {
  CameraRange(camera, 1, 100);
  PositionEntity(camera, 0, 0, -10, kLocal);
  RenderWorld();
  // The camera stands at z -10 with a near range of 1, so z 0.7 gives 10.7 - 1 = 9.7, cut to 9. At
  // z -8.1 the point is in view, but 0.9 is cut to 0.
  const std::pair<Triple, int> cases[] = {{{0, 0, 0.7f}, 9}, {{10, -10, 0.5f}, 9}, {{0, 0, -8.1f}, 0},
                                          {{11, 0, 0}, 0},   {{-11, 0, 0}, 0},     {{0, 11, 0}, 0},
                                          {{0, -11, 0}, 0},  {{0, 0, 91}, 0},      {{0, 0, -20}, 0}};
  for (const auto& [position, answer] : cases) {
    EXPECT_EQ(EntityInView(PlacedPivot(nullptr, position), camera), answer)
        << testing::PrintToString(position);
  }
}

TEST_F(CameraProjection, AMeshIsInViewByItsScaledAndShiftedBounds) {
  Mesh* cube = CreateCube(PlacedPivot(nullptr, {20, 0, 10}));
  RenderWorld();
  EXPECT_EQ(EntityInView(cube, camera), 0);
  // Stretched only upwards, the cube is no nearer the view sideways; it counts as in view because
  // its bound grows all round.
  ScaleEntity(cube, 1, 10, 1, kLocal);
  EXPECT_GT(EntityInView(cube, camera), 0);

  ScaleEntity(cube, 1, 1, 1, kLocal);
  PositionMesh(cube, -20, 0, 0);
  EXPECT_GT(EntityInView(cube, camera), 0);
}

TEST_F(CameraProjection, AnOrthographicCameraCullsByItsOwnBox) {
  CameraRange(camera, 10, 1000);
  CameraProjMode(camera, kOrthographic);
  RenderWorld();
  // Near range 10 at zoom 1 makes the box 10 wide to each side at every depth; a perspective view
  // would hold both quads at 500.
  EXPECT_GT(EntityInView(QuadAt(9, 0, 500), camera), 0);
  EXPECT_EQ(EntityInView(QuadAt(20, 0, 500), camera), 0);
}

}  // namespace
