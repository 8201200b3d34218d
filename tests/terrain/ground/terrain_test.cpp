/*
 * Checks heightmap terrains by reading heights back and by pictures, picks and colliding walkers.
 * Heights are stored from 0 to 1, where 1 stands 30 units tall; grid x runs along world x and grid
 * z along negative world z. Helpers shape a terrain point by point, and many tests compare what
 * TerrainY computes with what rays, balls and the camera meet. Detail depends on the distance from
 * the camera or from the start of a pick, so some tests choose their distances for that.
 */
#include <climits>

#include "support/allocation_count.h"
#include "terrain/ground/ground_fixture.h"

namespace {

class TerrainTest : public GroundTest {
 protected:
  template <class HeightAt>
  static Terrain* Shaped(int size, const HeightAt& height_at) {
    Terrain* terrain = CreateTerrain(size, nullptr);
    for (int x = 0; x <= size; ++x) {
      // The inner loop stops before size because that point is the first of the next row. The very
      // last point, at size in both directions, therefore keeps its initial height.
      for (int z = 0; z < size; ++z) ModifyTerrain(terrain, x, z, height_at(x, z));
    }
    return terrain;
  }

  static float Hills(int x, int z) { return 0.5f + 0.1f * std::sin(x / 9.f) * std::cos(z / 7.f); }

  /// Rises by half a unit each row and by as much across all the columns: heights in step with the points'
  /// numbers, so that the point that ends one row and starts the next lies on the plane as well.
  static Terrain* EvenSlope(int size) {
    Terrain* terrain = CreateTerrain(size, nullptr);
    for (int x = 0; x <= size; ++x) {
      // Times the 30 units of full height, this is 0.5 * (x + z / size). A shared point is written
      // twice with one value: row x at z = size and row x + 1 at z = 0 both give size * (x + 1).
      for (int z = 0; z <= size; ++z) ModifyTerrain(terrain, x, z, (size * x + z) * 0.5f / 30 / size);
    }
    return terrain;
  }

  /// Sizes that are no power of two of at least 64 split near the eye at places between grid points; 64
  /// splits at grid points only.
  struct GroundPoint {
    int size;
    float x, z;
  };
  static constexpr GroundPoint kBetweenGridPoints[] = {
      {8, 3.3f, -2.6f},     {8, 6.9f, -7.4f},      {16, 6.7f, -4.7f},     {16, 11.2f, -13.9f},
      {32, 20.6f, -9.3f},   {64, 31.7f, -40.2f},   {100, 48.3f, -12.5f},  {100, 87.5f, -62.8f},
      {129, 125, -124.5f},  {129, 3.2f, -64.6f},   {257, 128.7f, -20.2f}, {257, 250.1f, -200.6f},
      {513, 256.5f, -3.4f}, {513, 400.3f, -511.2f}};
};

TEST_F(TerrainTest, HeightsAreKeptInsideTheGridOnly) {
  Terrain* terrain = CreateTerrain(10, nullptr);
  ModifyTerrain(terrain, 3, 0, 0.5f);
  ModifyTerrain(terrain, 10, 10, 0.25f);
  EXPECT_EQ(TerrainHeight(terrain, 3, 0), 0.5f);
  EXPECT_EQ(TerrainHeight(terrain, 2, 10), 0.5f) << "a row's last point is the next one's first";
  EXPECT_EQ(TerrainHeight(terrain, 10, 10), 0.25f);

  // The first three pairs work out to the same place in storage as 3, 0, since 10 * 4 - 10, 10 * 1
  // + 20 and 10 * -1 + 40 are all 30; 11, 0 likewise meets 10, 10 at 110. So x and z must each be
  // checked, not just their combined index, and before any arithmetic that the last pair would
  // overflow.
  const int outside[][2] = {{4, -10}, {1, 20}, {-1, 40}, {11, 0}, {INT_MAX, INT_MIN}};
  for (const auto& [x, z] : outside) {
    ModifyTerrain(terrain, x, z, 1);
    EXPECT_EQ(TerrainHeight(terrain, x, z), 0) << x << ", " << z;
  }
  EXPECT_EQ(TerrainHeight(terrain, 3, 0), 0.5f);
}

TEST_F(TerrainTest, AHeightmapsRowsRunAlongXAndMissingOnesAreFlat) {
  // The image is 8 wide and 3 high. Its row 2, column 5 holds 205 and becomes terrain x = 2, z =
  // 5, while x = 3 has no image row to come from.
  Terrain* terrain = LoadTerrain(Heightmap(8, 3, [](int x, int y) { return 100 * y + x; }).c_str(), nullptr);
  EXPECT_FLOAT_EQ(TerrainHeight(terrain, 2, 5), 205 / 255.f);
  EXPECT_EQ(TerrainHeight(terrain, 3, 5), 0);

  // A file that cannot be loaded still gives a flat, solid terrain: there is ground at 127 but
  // none at 129.
  Solid(LoadTerrain(files.Path("missing.png").c_str(), nullptr));
  EXPECT_EQ(GroundAt(127, -127), 0);
  EXPECT_TRUE(std::isnan(GroundAt(129, -127)));
}

TEST_F(TerrainTest, TerrainYAgreesWithThePickedSlope) {
  for (const int size : {128, 129}) {
    SCOPED_TRACE(size);
    const std::string file = Heightmap(size, size, [](int z, int x) { return std::min(x + z, 255); });
    Terrain* terrain = Solid(LoadTerrain(file.c_str(), nullptr));
    PositionEntity(terrain, 5, 1, 0, 0);
    ScaleEntity(terrain, 2, 1, 2, 0);
    for (const float along : {20.3f, 64.5f, 90.8f}) {
      // Undoes the terrain's position and its scale of 2 by hand. For along = 20.3 this gives x =
      // 45.6, z = -81.2 and a height of 60.9 * 30 / 255, about 7.16.
      const float x = 5 + 2 * along, z = -2 * 40.6f, height = (along + 40.6f) * 30 / 255;
      EXPECT_NEAR(TerrainX(terrain, x, 0, z), along, 1e-4);
      EXPECT_NEAR(TerrainY(terrain, x, 0, z), height, 1e-3);
      EXPECT_NEAR(TerrainZ(terrain, x, 0, z), -40.6f, 1e-4);
      // TerrainY leaves out the terrain's own y position of 1, whereas a pick returns a world
      // height and includes it.
      EXPECT_NEAR(GroundAt(x, z), 1 + height, 1e-3);
    }
    // Far outside, the position is held to the nearest edge: grid x = 0 and, with the scale of 2,
    // grid z = 10.
    EXPECT_NEAR(TerrainY(terrain, -1e30f, 0, -20), 10 * 30 / 255.f, 1e-4);
    EXPECT_EQ(TerrainY(terrain, NAN, NAN, NAN), 0);
    FreeEntity(terrain);
  }
}

TEST_F(TerrainTest, PicksAndSweepsMeetTerrainYBetweenGridPoints) {
  for (const auto& [size, x, z] : kBetweenGridPoints) {
    Terrain* terrain = Solid(EvenSlope(size));
    const float height = TerrainY(terrain, x, 0, z);
    // The checks below measure against this height, so the test stops here if it is off the plane.
    ASSERT_NEAR(height, 0.5f * (x - z / size), 1e-3) << size;
    // Picks start both near and far because the distance decides how finely the ground is split.
    for (const float above : {1.f, 20.f}) EXPECT_NEAR(GroundAt(x, z, height + above), height, 1e-3) << size;

    // Resting on a slope of one in two, a ball's centre is its radius from the plane.
    Entity* ball = Walker(x, height + 3, z);
    Step(ball, 0, -4, 0);
    // The ball may slide while it settles, so the ground is measured under where it came to rest.
    const float rest_x = EntityX(ball, 1), rest_z = EntityZ(ball, 1);
    // Turns the vertical gap into the distance at right angles to the slope. A rise of 0.5 per
    // unit makes that factor 1 / sqrt(1 + 0.25) = 2 / sqrt(5), so a gap of about 1.118 is a
    // clearance of 1.
    const float clearance = (EntityY(ball, 1) - TerrainY(terrain, rest_x, 0, rest_z)) * 2 / std::sqrt(5.f);
    EXPECT_NEAR(clearance, 1, 0.01) << size << ": " << rest_x << ", " << rest_z;
    FreeEntity(ball);
    FreeEntity(terrain);
  }
}

TEST_F(TerrainTest, APlaneJustUnderTheSlopeStaysHiddenFromNearby) {
  for (const int size : {16, 100}) {
    Terrain* terrain = Glowing(EvenSlope(size), kRed);
    const float middle = size / 2.f;
    const auto under = [&](float x, float z) { return TerrainY(terrain, x, 0, z) - 0.3f; };
    Mesh* plane = Glowing(CreateMesh(nullptr), kBlue);
    EntityFX(plane, kFullBright | kTwoSided, 0);
    Surface* surface = CreateSurface(plane, nullptr);
    for (const float x : {0.f, static_cast<float>(size)}) {
      for (const float z : {0.f, -static_cast<float>(size)}) AddVertex(surface, x, under(x, z), z, 0, 0, 0);
    }
    // Vertices 0 and 3 are opposite corners, and the two triangles share the diagonal between
    // them. The plane is two-sided, so their winding does not matter.
    AddTriangle(surface, 0, 1, 3);
    AddTriangle(surface, 0, 3, 2);

    CameraRange(camera, 0.05f, 100);
    LookDownFrom(middle + 0.3f, TerrainY(terrain, middle, 0, -middle) + 2.5f, -middle - 0.2f);
    const Picture picture = Render();
    EXPECT_EQ(CountPixels(picture, kRed), kWidth * kHeight) << size;
    // Without the terrain the plane must fill the view. Otherwise the all-red picture above would
    // not show that the plane had been covered.
    HideEntity(terrain);
    EXPECT_EQ(CountPixels(Render(), kBlue), kWidth * kHeight) << size;
    FreeEntity(plane);
    FreeEntity(terrain);
  }
}

TEST_F(TerrainTest, ATextureRepeatsOnceACellOnTheUpperSide) {
  Terrain* terrain = Glowing(CreateTerrain(4, nullptr), kWhite);
  EntityFX(terrain, kFullBright | kVertexColors, 0);
  Texture* texture = FourColorTexture();
  EntityTexture(terrain, texture, 0, 0, 0);
  CameraRange(camera, 0.1f, 10);
  // From half a unit up, the view is one unit wide and takes in exactly the cell from x = 2 to 3
  // and z = -2 to -1.
  LookDownFrom(2.5f, 0.5f, -1.5f);
  EXPECT_TRUE(HasQuarters(Render(), kFourColors));
  TextureCoords(texture, 1);
  EXPECT_TRUE(HasQuarters(Render(), kFourColors));

  PositionEntity(camera, 2.5f, -0.5f, -1.5f, 0);
  RotateEntity(camera, 90, 0, 0, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
}

TEST_F(TerrainTest, AShaderComesFromShadeEntityOrTheAmbientOne) {
  Shader* green = CreateShader("green", "void main() { gl_Position = ftransform(); }",
                               "void main() { gl_FragColor = vec4(0, 1, 0, 1); }");
  AmbientShader(green);
  Terrain* terrain = Glowing(CreateTerrain(4, nullptr), kRed);
  // The terrain took the ambient shader when it was created, so clearing it now leaves the terrain
  // green until ShadeEntity removes it.
  AmbientShader(nullptr);
  LookDownFrom(2, 2, -2);
  EXPECT_TRUE(IsColor(RenderCentre(), kGreen));
  ShadeEntity(terrain, nullptr);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

TEST_F(TerrainTest, NormalsLightAFlatEvenlyToItsEdgesAndShadeSlopes) {
  AmbientLight(0, 0, 0);
  Light* sun = CreateLight(1, nullptr);
  RotateEntity(sun, -90, 0, 0, 0);
  Terrain* terrain = CreateTerrain(64, nullptr);
  TerrainUpdateNormals(terrain);
  // At a height of 32 the view spans 64 units, the whole terrain, so a dark border at its edges
  // would lower the count.
  LookDownFrom(32, 32, -32);
  EXPECT_EQ(CountPixels(Render(), kWhite), kWidth * kHeight);

  // A ridge along z, lit from the side of x = 0.
  for (int x = 28; x <= 36; ++x) {
    // The ridge climbs from 0 at x = 28 to 0.2, or 6 units, at x = 32 and falls again to 0 at x =
    // 36.
    for (int z = 0; z < 64; ++z) ModifyTerrain(terrain, x, z, 0.2f - 0.05f * std::abs(x - 32));
  }
  UpdateNormals(terrain);
  RotateEntity(sun, -30, -90, 0, 0);
  const Picture picture = Render();
  // The view has two pixels to a unit, so columns 60 and 68 show the slopes at about x = 30 and x
  // = 34, and column 10 shows flat ground to compare them with.
  EXPECT_GT(picture.At(60, 64).red, picture.At(10, 64).red + 4);
  EXPECT_LT(picture.At(68, 64).red, picture.At(10, 64).red - 4);
}

TEST_F(TerrainTest, DetailFadesWithDistanceForCamerasAndPicksAlike) {
  Terrain* terrain = Solid(Glowing(CreateTerrain(128, nullptr), kRed));
  ModifyTerrain(terrain, 62, 62, 1);
  EXPECT_NEAR(GroundAt(62.01f, -62.01f, 40), 30, 0.5);
  EXPECT_EQ(GroundAt(62.01f, -62.01f, 500), 0);

  const auto sees_peak_from = [&](float distance) {
    PositionEntity(camera, 62, 25, -62 - distance, 0);
    // Zooming by a quarter of the distance makes the view reach 4 units up and down at the peak
    // from near and far alike. Its size on screen therefore stays the same, and what changes is
    // the detail.
    CameraZoom(camera, distance / 4);
    return CountPixels(Render(), kRed) > 0;
  };
  EXPECT_TRUE(sees_peak_from(8));
  EXPECT_FALSE(sees_peak_from(300));
}

TEST_F(TerrainTest, APeakFarAboveTheCornersAroundItIsSeenAndHit) {
  Terrain* terrain = Solid(Glowing(CreateTerrain(16, nullptr), kRed));
  ScaleEntity(terrain, -3, 1, 1, 0);
  EntityFX(terrain, kFullBright | kTwoSided, 0);
  // The corners around the peak stay at height 0, so bounds taken from them alone would leave out
  // everything at y = 25. With the scale of -3 the peak stands at x = -9.
  ModifyTerrain(terrain, 3, 5, 1);
  PositionEntity(camera, -9.5f, 25, -8, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));

  ScaleEntity(terrain, 1, 1, 1, 0);
  EXPECT_EQ(LinePick(3.1f, 25, -8, 0, 0, 6, 0), terrain);
}

TEST_F(TerrainTest, ItTakesItsPlaceAmongMeshesByOrderAndBlending) {
  Terrain* terrain = Glowing(CreateTerrain(16, nullptr), kRed);
  // Stands the terrain upright, so that it faces the camera at z = 5 and covers 8 units to each
  // side of the centre.
  RotateEntity(terrain, 90, 0, 0, 0);
  PositionEntity(terrain, -8, 8, 5, 0);
  Mesh* backdrop = Card(kBlue, 2);
  // The card is nearer than the terrain, yet order 1 has it drawn first and the terrain painted
  // over it.
  EntityOrder(backdrop, 1, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
  EntityAlpha(terrain, 0.5f, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), {128, 0, 128}));

  EntityOrder(backdrop, 0, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlue));
  EntityOrder(terrain, -1, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), {128, 0, 128}));
}

TEST_F(TerrainTest, ATallWalkerStaysOnARaisedTerrainAndAllocatesNothing) {
  Terrain* terrain = Solid(Shaped(128, Hills));
  PositionEntity(terrain, 0, 200, 0, 0);
  Entity* walker = Walker(0, 0, 0, 0.5f, 3);
  EntityParent(camera, walker, 0);
  const auto walk = [&] {
    PositionEntity(walker, 20, 230, -20, 0);
    Step(walker, 0, -30, 0);
    for (int step = 0; step < 100; ++step) {
      Step(walker, 0.8f, -0.6f, -0.5f);
      const float x = EntityX(walker, 1), z = EntityZ(walker, 1);
      // The walker reaches 3 down from its centre, over a terrain raised by 200. A failure here
      // leaves this lambda, not the test.
      ASSERT_NEAR(EntityY(walker, 1), 203 + TerrainY(terrain, x, 0, z), 0.15) << step;
      if (step % 25 == 0) RenderWorld();
    }
  };
  walk();
  EXPECT_GT(EntityX(walker, 1), 80);
  EXPECT_EQ(CollisionEntity(walker, 1), terrain);
  EXPECT_EQ(CollisionSurface(walker, 1), nullptr);
  // The first walk let buffers grow. The walk puts the walker back at its start, so the second one
  // repeats the same steps and must need nothing new.
  EXPECT_EQ(AllocationsDuring(walk), 0u);
}

TEST_F(TerrainTest, AWideMoverTouchesGroundBesideItsPath) {
  Terrain* terrain = Solid(CreateTerrain(128, nullptr));
  EXPECT_EQ(LinePick(-8, 20, -50, 0, -20, 0, 10), terrain);
  // The sphere's centre passes 8 units outside the edge at x = 0. With a radius of 10 it touches
  // that edge at y = sqrt(100 - 64) = 6, after 14 of its 20 units.
  EXPECT_NEAR(PickedTime(), 0.7f, 1e-3);
}

TEST_F(TerrainTest, AMovingTerrainIsMetWhereItWasLastDrawn) {
  Terrain* terrain = Solid(CreateTerrain(128, nullptr));
  EntityType(terrain, -kGround, 0);
  PositionEntity(terrain, 0, -50, 0, 0);
  Entity* walker = Walker(50, 2, -50);
  Step(walker, 0, -2, 0);
  // Nothing is drawn between the move to y = -50 and the step, so the walker still lands on ground
  // at 0: its radius of 1 plus a gap of 0.001.
  EXPECT_TRUE(IsAt(walker, 50, 1.001f, -50));
}

TEST_F(TerrainTest, ACopyLooksTheSameAndHasHeightsOfItsOwn) {
  Terrain* terrain = Solid(Shaped(32, Hills));
  TerrainUpdateNormals(terrain);
  EntityColor(terrain, 0, 1, 0, 0);
  TerrainSetUserdata(terrain, this);
  RotateEntity(CreateLight(1, nullptr), -40, 30, 0, 0);
  LookDownFrom(16, 40, -16);
  const Picture before = Render();

  Terrain* copy = CopyEntity(terrain, nullptr);
  EXPECT_EQ(TerrainGetUserdata(terrain), this);
  EXPECT_EQ(TerrainGetUserdata(copy), nullptr);
  // Changing and then freeing the source shows that the copy neither shares its heights nor
  // depends on its lifetime.
  ModifyTerrain(terrain, 16, 16, 0);
  FreeEntity(terrain);
  EXPECT_TRUE(IsSamePicture(Render(), before));
  EXPECT_NEAR(GroundAt(16.1f, -16.1f), 30 * Hills(16, 16), 0.05);
}

TEST_F(TerrainTest, SizesWithoutAGridAreHarmlessAndImpossibleOnesGiveNull) {
  for (Entity* empty :
       {CreateTerrain(0, nullptr), CreateTerrain(INT_MIN, nullptr), CreateGeosphere(3, nullptr),
        CreateGeosphere(-8, nullptr), CreateOcTree(NAN, 0, -1, nullptr)}) {
    CopyEntity(Solid(empty), nullptr);
    ModifyTerrain(empty, 0, 0, 1);
    UpdateNormals(empty);
    EXPECT_EQ(TerrainY(empty, 0, 0, 0), 0);
  }
  EXPECT_EQ(CountPixels(Render(), kBlack), kWidth * kHeight);
  EXPECT_TRUE(std::isnan(GroundAt(0, 0)));

  EXPECT_EQ(CreateTerrain(INT_MAX, camera), nullptr);
  EXPECT_EQ(CreateGeosphere(65536, camera), nullptr);
  // A creation that fails must not leave a half-made child under the parent it was given.
  EXPECT_EQ(CountChildren(camera), 0);
}

}  // namespace
