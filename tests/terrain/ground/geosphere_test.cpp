#include <array>
#include <climits>

#include "support/allocation_count.h"
#include "support/numbers.h"
#include "terrain/ground/ground_fixture.h"

namespace {

class GeosphereTest : public GroundTest {
 protected:
  /// The distance from the origin at which a ray towards it, from `from` away, meets something pickable.
  static float RadiusTowards(Triple direction, float from) {
    // Off the axes, where a ray would pass exactly between triangles.
    const float x = direction[0] + 1e-5f, y = direction[1] + 2e-5f, z = direction[2] + 3e-5f;
    const float scale = from / std::hypot(x, y, z);
    if (!LinePick(x * scale, y * scale, z * scale, -x * scale, -y * scale, -z * scale, 0)) return NAN;
    return from * (1 - PickedTime());
  }

  void LookAtOriginFrom(float x, float y, float z) const {
    PositionEntity(camera, x, y, z, 0);
    PointEntity(camera, CreatePivot(nullptr), 0);
  }
};

TEST_F(GeosphereTest, ItIsRoundFromNearAndAnOctahedronFromAfar) {
  Solid(Glowing(LoadGeosphere(files.Path("missing.png").c_str(), nullptr), kRed));
  EXPECT_NEAR(RadiusTowards({1, 2, -3}, 200), 128, 0.05);
  EXPECT_NEAR(RadiusTowards({1, 1, 1}, 30000), 128 / std::sqrt(3), 0.05);

  // Seen 30 degrees wide, in a view of 45.
  LookAtOriginFrom(0, 0, -256);
  const float disc = 3.14159f * 64 * 64 / 3;
  EXPECT_NEAR(CountPixels(Render(), kRed), disc, disc / 100);

  LookAtOriginFrom(0, 0, -32000);
  CameraRange(camera, 1000, 40000);
  CameraZoom(camera, 250);
  EXPECT_NEAR(CountPixels(Render(), kRed), kWidth * kHeight / 2, kWidth);
}

TEST_F(GeosphereTest, APixelOfTheMapRaisesTheGroundInItsDirection) {
  const struct {
    int x, y;
    Triple direction;
  } cases[] = {{0, 0, {0, 1, 0}},          {0, 32, {1, 0, 0}},    {32, 32, {0, 0, -1}}, {64, 32, {-1, 0, 0}},
               {16, 32, {1, 0, -1}},       {48, 32, {-1, 0, -1}}, {0, 16, {1, 1, 0}},   {64, 16, {-1, 1, 0}},
               {32, 48, {-1e-4f, -1, -1}}, {64, 48, {-1, -1, 0}}, {64, 64, {0, -1, 0}}};
  for (const auto& [x, y, direction] : cases) {
    Geosphere* planet = Solid(CreateGeosphere(128, nullptr));
    GeosphereHeight(planet, 0.25f);
    ModifyGeosphere(planet, x, y, 0.5f);
    EXPECT_NEAR(RadiusTowards(direction, 100), 72, 0.05) << x << ", " << y;
    EXPECT_NEAR(RadiusTowards({1, 2, 3}, 100), 64, 0.1);
    FreeEntity(planet);
  }
}

TEST_F(GeosphereTest, PixelsOutsideTheMapChangeNothing) {
  Geosphere* planet = Glowing(CreateGeosphere(32, nullptr), kRed);
  LookAtOriginFrom(0, 0, -40);
  const Picture before = Render();
  const int outside[][2] = {{-1, 8}, {32, 8}, {0, -1}, {16, 17}, {INT_MIN, INT_MAX}};
  for (const auto& [x, y] : outside) ModifyGeosphere(planet, x, y, 20);
  ModifyGeosphere(CreateGeosphere(3, nullptr), 0, 0, 20);
  EXPECT_TRUE(IsSamePicture(Render(), before));
}

TEST_F(GeosphereTest, AHeightmapAndATextureWrapAroundTheSameWay) {
  // One eighth is high: north, in the last quarter of the columns.
  const auto is_high = [](int x, int y) { return x >= 96 && y < 32; };
  const std::string file = Heightmap(128, 64, [&](int x, int y) { return is_high(x, y) ? 255 : 0; });
  Geosphere* source = Solid(Glowing(LoadGeosphere(file.c_str(), nullptr), kGreen));
  Texture* texture = LoadTexture(file.c_str(), 0);
  ScaleTexture(texture, 64, 64);
  EntityTexture(source, texture, 0, 0, 0);
  GeosphereHeight(source, 0.1f);
  GeosphereSetUserdata(source, this);
  EXPECT_EQ(TerrainGetUserdata(source), nullptr);
  EXPECT_EQ(GeosphereGetUserdata(CopyEntity(source, nullptr)), nullptr);
  FreeEntity(source);

  for (int octant = 0; octant < 8; ++octant) {
    const float x = octant & 1 ? -1 : 1, y = octant & 2 ? -1 : 1, z = octant & 4 ? 1 : -1;
    EXPECT_NEAR(RadiusTowards({x, y, z}, 100), octant == 0 ? 70.4f : 64, 0.1) << octant;
    LookAtOriginFrom(60 * x, 60 * y, 60 * z);
    EXPECT_TRUE(IsColor(RenderCentre(), octant == 0 ? kGreen : kBlack)) << octant;
  }
}

TEST_F(GeosphereTest, GroundBetweenGridPointsStandsAtTheMapsHeightInItsDirection) {
  // On these sizes the middles of the octahedron's edges, at 45 degrees of latitude, fall halfway between
  // grid points. The map is low around those latitudes and high elsewhere, and grid points that no corner
  // uses read its first pixel, which is high.
  for (const int size : {100, 300}) {
    const int rows = size / 2;
    const auto grey = [&](int, int row) {
      return std::abs(row - rows / 4) <= 4 || std::abs(row - rows * 3 / 4) <= 4 ? 0 : 200;
    };
    Geosphere* planet = Solid(LoadGeosphere(Heightmap(size, rows, grey).c_str(), nullptr));
    for (const float y : {1.f, -1.f}) {
      for (const Triple& direction : {Triple{1, y, 0}, {-1, y, 0}, {0, y, 1}, {0, y, -1}}) {
        EXPECT_NEAR(RadiusTowards(direction, 2.f * size), rows, 1e-3)
            << size << testing::PrintToString(direction);
      }
    }
    FreeEntity(planet);
  }
}

TEST_F(GeosphereTest, MapsOfAnyShapeAreReadWithinTheirPixels) {
  const int shapes[][2] = {{64, 1}, {64, 5}, {37, 90}, {6, 3}, {4, 2}};
  for (const auto& [width, height] : shapes) {
    const std::string file = Heightmap(width, height, [](int, int) { return 255; });
    Geosphere* planet = Solid(LoadGeosphere(file.c_str(), nullptr));
    EXPECT_NEAR(RadiusTowards({0, -1, 0}, 50), width / 2 * 1.05f, 0.01) << width << " x " << height;
    RenderWorld();
    FreeEntity(planet);
  }
}

TEST_F(GeosphereTest, NormalsFaceOutwardsAllRound) {
  AmbientLight(0, 0, 0);
  CreateLight(1, camera);
  CameraZoom(camera, 8);
  Geosphere* created = CreateGeosphere(128, nullptr);
  GeosphereUpdateNormals(created, 0);
  Geosphere* loaded = LoadGeosphere(Heightmap(128, 64, [](int, int) { return 0; }).c_str(), nullptr);

  for (Geosphere* hidden : {loaded, created}) {
    HideEntity(hidden);
    for (const Triple& from : {Triple{1, -1, 0}, {0, -1, 1}, {0, -1, 0}, {-1, 1, 1}, {0, 0, -1}}) {
      LookAtOriginFrom(90 * from[0], 90 * from[1], 90 * from[2]);
      EXPECT_EQ(CountPixels(Render(), kWhite, 12), kWidth * kHeight) << testing::PrintToString(from);
    }
    ShowEntity(hidden);
  }
}

TEST_F(GeosphereTest, AWalkerRoundsAHillyPlanetWithoutSinkingOrAllocating) {
  const auto hills = [](int x, int y) { return 128 + 100 * std::sin(x * 0.196f) * std::sin(y * 0.2f); };
  Geosphere* planet = Solid(LoadGeosphere(Heightmap(256, 128, hills).c_str(), nullptr));
  RotateEntity(planet, 30, 20, 10, 0);
  Entity* walker = Walker(0, 0, 0, 1, 1.2f);
  EntityParent(camera, walker, 0);
  const auto walk = [&] {
    PositionEntity(walker, 0, 140, 0, 0);
    Step(walker, 0, -12, 0);
    for (int step = 0; step < 400; ++step) {
      const float x = EntityX(walker, 1), y = EntityY(walker, 1), z = EntityZ(walker, 1);
      const float distance = std::hypot(x, y, z);
      ASSERT_NEAR(distance - RadiusTowards({x, y, z}, 140), 1.5f, 0.6f) << step;
      Step(walker, (1.5f * y - x) / distance, (-1.5f * x - y) / distance, -z / distance);
    }
    RenderWorld();
  };
  walk();
  EXPECT_LT(EntityX(walker, 1), 0);
  EXPECT_EQ(AllocationsDuring(walk), 0u);
}

}  // namespace
