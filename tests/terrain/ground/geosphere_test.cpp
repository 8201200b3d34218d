#include <array>
#include <climits>
#include <string>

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

  /// Where pixel (x, y) of a map 4 x `quarter` wide lies on the sphere: columns run east from +x through -z,
  /// and rows south from the north pole.
  static Triple PixelDirection(int x, int y, int quarter) {
    const float east = 1.5707963f * x / quarter, south = 1.5707963f * y / quarter;
    return {std::sin(south) * std::cos(east), std::cos(south), -std::sin(south) * std::sin(east)};
  }

  /// On sizes that are no power of two the corners near the eye lie up to two cells apart.
  static constexpr int kSizesBetweenGridPoints[] = {100, 500, 1000};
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
  // grid points. The map is low around those latitudes and high elsewhere, so the ground there is low only
  // if every grid point that those corners mix has read the map in its own direction; a point without a
  // direction would read the first pixel, which is high.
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

TEST_F(GeosphereTest, EveryPixelThatIsRaisedShowsFromAbove) {
  // The fog, which is thick just above the ground, shows how near the ground is.
  CameraFogMode(camera, 1);
  CameraFogColor(camera, 1, 1, 1);
  CameraFogRange(camera, 26, 32);
  unsigned random = 12345;
  for (const int size : kSizesBetweenGridPoints) {
    const int quarter = size / 4;
    Geosphere* planet = Glowing(CreateGeosphere(size, nullptr), kRed);
    GeosphereHeight(planet, 4.f / size);
    std::string unseen;
    for (int edit = 0; edit < 30; ++edit) {
      random = random * 1103515245 + 12345;
      const int x = static_cast<int>(random >> 8) % (4 * quarter);
      random = random * 1103515245 + 12345;
      const int y = static_cast<int>(random >> 8) % (2 * quarter + 1);
      const Triple direction = PixelDirection(x, y, quarter);
      const float from = size / 2.f + 30;
      LookAtOriginFrom(direction[0] * from, direction[1] * from, direction[2] * from);
      const Picture before = Render();
      ModifyGeosphere(planet, x, y, 1);
      if (IsSamePicture(Render(), before))
        unseen += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      ModifyGeosphere(planet, x, y, 0);
    }
    EXPECT_EQ(unseen, "") << size;
    FreeEntity(planet);
  }
}

TEST_F(GeosphereTest, PicksAndBallsMeetTheMixOfTheGridPointsAroundACorner) {
  // Pixels (0, row) and (0, row + 1) raise the two grid points on the meridian at +x that a corner lies
  // between, `share` of the way from the first; the corner is `degrees` from the north pole.
  const struct {
    int size, row;
    float share, degrees;
  } cases[] = {{100, 12, 0.5f, 45},
               {100, 4, 0.6875f, 16.875f},
               {300, 37, 0.5f, 45},
               {500, 62, 0.5f, 45},
               {1000, 62, 0.5f, 22.5f}};
  for (const auto& [size, row, share, degrees] : cases) {
    const float radius = size / 2.f;
    Geosphere* planet = Solid(CreateGeosphere(size, nullptr));
    GeosphereHeight(planet, 2 / radius);
    ModifyGeosphere(planet, 0, row, 0.25f);
    ModifyGeosphere(planet, 0, row + 1, 1.25f);
    const float ground = radius + 2 * (0.25f + share), angle = degrees * 3.14159265f / 180;
    const Triple direction{std::sin(angle), std::cos(angle), 0};
    EXPECT_NEAR(RadiusTowards(direction, radius + 20), ground, 0.01) << size << ", " << row;

    Entity* ball = Walker(direction[0] * (ground + 5), direction[1] * (ground + 5), 0);
    Step(ball, -6 * direction[0], -6 * direction[1], 0);
    const float centre = std::hypot(EntityX(ball, 1), EntityY(ball, 1), EntityZ(ball, 1));
    EXPECT_NEAR(centre - ground, 1, 0.01) << size << ", " << row;
    FreeEntity(ball);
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
