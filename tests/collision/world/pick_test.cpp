#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "support/allocation_count.h"
#include "support/numbers.h"
#include "support/scene_fixture.h"

namespace {

using Point = std::array<double, 3>;

Point Minus(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

double Volume(const Point& a, const Point& b, const Point& c) {
  return a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
         a[2] * (b[0] * c[1] - b[1] * c[0]);
}

struct WorldTriangle {
  Point corners[3];
  Surface* surface;
  int number;

  /// When a ray passes through the front; 2 for never.
  double TimeHit(const Point& from, const Point& dir) const {
    const Point a = Minus(corners[0], from), b = Minus(corners[1], from), c = Minus(corners[2], from);
    const double u = Volume(dir, a, b), v = Volume(dir, b, c), w = Volume(dir, c, a);
    const double time = Volume(a, b, c) / (u + v + w);
    return u < 0 && v < 0 && w < 0 && time >= 0 ? time : 2;
  }
};

std::vector<WorldTriangle> WorldTriangles(Mesh* mesh) {
  std::vector<WorldTriangle> triangles;
  for (int s = 1; s <= CountSurfaces(mesh); ++s) {
    Surface* surface = GetSurface(mesh, s);
    for (int number = 0; number < CountTriangles(surface); ++number) {
      WorldTriangle triangle{{}, surface, number};
      for (int corner = 0; corner < 3; ++corner) {
        const int v = TriangleVertex(surface, number, corner);
        TFormPoint(VertexX(surface, v), VertexY(surface, v), VertexZ(surface, v), mesh, nullptr);
        triangle.corners[corner] = {TFormedX(), TFormedY(), TFormedZ()};
      }
      triangles.push_back(triangle);
    }
  }
  return triangles;
}

/// 200 x 200 vertices, one unit apart from x = `left` and z = 0 on.
void AddBumpySurface(Mesh* mesh, float left) {
  constexpr int kSide = 200;
  Surface* surface = CreateSurface(mesh, nullptr);
  for (int v = 0; v < kSide * kSide; ++v) {
    const float x = left + v % kSide, z = v / kSide;
    AddVertex(surface, x, 3 * std::sin(x * 0.4f) * std::cos(z * 0.3f), z, 0, 0, 0);
    if (v % kSide == 0 || v < kSide) continue;
    AddTriangle(surface, v - kSide - 1, v - 1, v - kSide);
    AddTriangle(surface, v, v - kSide, v - 1);
  }
}

testing::AssertionResult PickedAt(float x, float y, float z) {
  if (std::hypot(PickedX() - x, PickedY() - y, PickedZ() - z) < 2e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "picked " << PickedX() << ", " << PickedY() << ", " << PickedZ();
}

class PickTest : public SceneTest {
 protected:
  static Mesh* Cube(int mode, float z) {
    Mesh* cube = CreateCube(nullptr);
    PositionEntity(cube, 0, 0, z, 0);
    EntityPickMode(cube, mode);
    return cube;
  }
  static Entity* PickAlongZ(float radius = 0) { return LinePick(0, 0, -10, 0, 0, 20, radius); }
};

TEST_F(PickTest, AgreesWithTryingEveryTriangleOfALargeMesh) {
  Mesh* mesh = CreateMesh(nullptr);
  AddBumpySurface(mesh, -199);
  CreateSurface(mesh, nullptr);
  AddBumpySurface(mesh, 0);
  ScaleEntity(mesh, 0.5f, 1, 0.8f, 0);
  RotateEntity(mesh, 5, 20, -3, 0);
  PositionEntity(mesh, 20, 0, -70, 0);
  EntityPickMode(mesh, kPolygons);
  const std::vector<WorldTriangle> triangles = WorldTriangles(mesh);

  std::mt19937 random(4);
  const auto place = [&] { return double(random() % 3200) / 16 - 100; };
  int hits = 0;
  for (int i = 0; i < 60; ++i) {
    const Point from{place(), 30, place()}, dir = Minus({place(), -30, place()}, from);
    double time = 1;
    const WorldTriangle* nearest = nullptr;
    for (const WorldTriangle& triangle : triangles) {
      if (const double t = triangle.TimeHit(from, dir); t < time) time = t, nearest = &triangle;
    }
    ASSERT_EQ(LinePick(from[0], from[1], from[2], dir[0], dir[1], dir[2], 0), nearest ? mesh : nullptr) << i;
    EXPECT_NEAR(PickedTime(), time, 1e-4) << i;
    if (!nearest) continue;
    ++hits;
    EXPECT_EQ(PickedSurface(), nearest->surface) << i;
    EXPECT_EQ(PickedTriangle(), nearest->number) << i;
  }
  EXPECT_GT(hits, 30);
  EXPECT_EQ(AllocationsDuring([&] { EXPECT_EQ(LinePick(0, 30, 0, 9, -60, 9, 2), mesh); }), 0u);
}

TEST_F(PickTest, ARayDoesNotSlipBetweenTwoTriangles) {
  Mesh* ball = CreateSphere(8, nullptr);
  EntityPickMode(ball, kPolygons);
  for (int step = -20; step <= 20; ++step)
    EXPECT_EQ(LinePick(0, step / 25.f, -10, 0, 0, 20, 0), ball) << "along a meridian, at " << step;
  FreeEntity(ball);

  Mesh* cube = Cube(kPolygons, 3);
  for (int roll = 0; roll < 360; roll += 7) {
    RotateEntity(cube, 0, 0, roll, 0);
    EXPECT_EQ(PickAlongZ(), cube) << "on a face's diagonal, at " << roll;
  }
  RotateEntity(cube, 0, 0, 0, 0);
  EXPECT_EQ(LinePick(0.9881f, 0, -10, 0.02f, 0, 20, 0), nullptr) << "just past the outline";
}

/// A pickable mesh of triangles, each of three corners in the mesh's space.
Mesh* Triangles(const std::vector<std::array<Triple, 3>>& triangles) {
  Mesh* mesh = CreateMesh(nullptr);
  Surface* surface = CreateSurface(mesh, nullptr);
  for (const auto& corners : triangles) {
    const int first = CountVertices(surface);
    for (const Triple& corner : corners) AddVertex(surface, corner[0], corner[1], corner[2], 0, 0, 0);
    AddTriangle(surface, first, first + 1, first + 2);
  }
  EntityPickMode(mesh, kPolygons);
  return mesh;
}

TEST_F(PickTest, RoundingLetsARayHitOnlyAsFarOutsideAsItCouldMoveTheHit) {
  Triangles({{{{-0.5f, -0.5f, 0}, {0, 0.5f, 0}, {0.5f, -0.5f, 0}}}});
  for (float from : {-10.f, -1e6f}) {
    SCOPED_TRACE(from);
    EXPECT_NE(LinePick(0.2f, 0, from, 0, 0, -2 * from, 0), nullptr);
    EXPECT_EQ(LinePick(0.26f, 0, from, 0, 0, -2 * from, 0), nullptr) << "0.01 outside";
    EXPECT_EQ(LinePick(0.49f, 0, from, 0, 0, -2 * from, 0), nullptr) << "0.21 outside";
  }
}

TEST_F(PickTest, AFarRayAtASlantHitsOutsideAnEdgeOnlyAsFarAsItsHitCanBeOff) {
  // The triangle lies in z = 0 and faces -z, so the face's normal, the ray's approach to it and its height
  // above it come out exact. What moves the hit o + d t across an edge is the rounding of d t and of the sum,
  // and the error of t, which carries the hit along the ray: counted as for a face at any slant, three units
  // u = 2^-24 of each product in the two dot products and the approach that give t, and one of each
  // difference and quotient, this is at most 12 u R sin(slant), R the distance to the hit. A ray is let
  // through when its hit may be no farther out than that, so it lies outside by twice that at most.
  const Point corners[3] = {{-0.5, -0.5, 0}, {0, 0.5, 0}, {0.5, -0.5, 0}};
  Triangles({{{{-0.5f, -0.5f, 0}, {0, 0.5f, 0}, {0.5f, -0.5f, 0}}}});
  constexpr double kDistance = 1e6, kUnit = 0x1p-24;
  const double pi = std::acos(-1.0);
  const auto outside = [&](const Point& at) {
    double farthest = -1e30;
    for (int i = 0; i < 3; ++i) {
      const Point &from = corners[i], &to = corners[(i + 1) % 3];
      const Point side = Minus(to, from), offset = Minus(at, from);
      farthest =
          std::max(farthest, (side[0] * offset[1] - side[1] * offset[0]) / std::hypot(side[0], side[1]));
    }
    return farthest;
  };
  std::mt19937 random(5);
  std::uniform_real_distribution<double> share(0, 1);
  for (double slant : {30.0, 60.0, 84.0, 88.0}) {
    SCOPED_TRACE(testing::Message() << slant << " degrees");
    const double sine = std::sin(slant * pi / 180), cosine = std::cos(slant * pi / 180);
    const double allowed = 2 * 12 * kUnit * kDistance * sine;
    double farthest_hit = -1;
    int hits = 0;
    for (int i = 0; i < 600; ++i) {
      // Aimed at up to 2.5 outside one of the edges, from any side.
      const Point &from = corners[i % 3], &to = corners[(i + 1) % 3];
      const double along = share(random), out = 2.5 * share(random), turn = 2 * pi * share(random);
      const Point side = Minus(to, from);
      const double length = std::hypot(side[0], side[1]);
      const Point aim{from[0] + side[0] * along + side[1] / length * out,
                      from[1] + side[1] * along - side[0] / length * out, 0};
      const Triple start{float(aim[0] + kDistance * sine * std::cos(turn)),
                         float(aim[1] + kDistance * sine * std::sin(turn)), float(-kDistance * cosine)};
      const Triple dir{float(1.5 * (aim[0] - start[0])), float(1.5 * (aim[1] - start[1])),
                       float(1.5 * (aim[2] - start[2]))};
      if (!LinePick(start[0], start[1], start[2], dir[0], dir[1], dir[2], 0)) continue;
      ++hits;
      const double time = -double(start[2]) / dir[2];
      farthest_hit = std::max(farthest_hit, outside({start[0] + dir[0] * time, start[1] + dir[1] * time, 0}));
    }
    EXPECT_GT(hits, 0);
    EXPECT_LE(farthest_hit, allowed);
  }
}

/// Whether the exact segment from `from` along `dir` passes through one of the triangles, either way.
bool PassesThrough(const std::vector<WorldTriangle>& triangles, const Point& from, const Point& dir) {
  return std::any_of(triangles.begin(), triangles.end(), [&](const WorldTriangle& triangle) {
    const WorldTriangle turned{{triangle.corners[0], triangle.corners[2], triangle.corners[1]}, nullptr, 0};
    return triangle.TimeHit(from, dir) <= 1 || turned.TimeHit(from, dir) <= 1;
  });
}

/// Counts the picks that miss `target` although their exact segment passes through one of `triangles`,
/// and those that must hit.
struct Slips {
  int must_hit = 0, missed = 0;

  void Add(Entity* picked, Entity* target, const std::vector<WorldTriangle>& triangles, const Triple& from,
           const Triple& dir) {
    if (!PassesThrough(triangles, {from[0], from[1], from[2]}, {dir[0], dir[1], dir[2]})) return;
    ++must_hit;
    missed += picked != target;
  }
};

/// Visits points along the edge from `start` to `end`, in the world, out to `spread` to either side along
/// `across`.
template <class Visit>
void AimsAcrossAnEdge(const Triple& start, const Triple& end, const Triple& across, float spread,
                      const Visit& visit) {
  for (float along : {0.1f, 0.37f, 0.5f, 0.81f}) {
    for (int step = -100; step <= 100; ++step) {
      Triple aim;
      for (int axis = 0; axis < 3; ++axis) {
        aim[axis] = start[axis] + (end[axis] - start[axis]) * along + across[axis] * spread * step / 100;
      }
      visit(aim);
    }
  }
}

TEST_F(PickTest, NoRayFromNearOrFarSlipsBetweenTwoTrianglesThatShareAnEdge) {
  // Two triangles on either side of the edge from (0, 0, 0) to (1, 1, 0.2), facing -z, folded along it or
  // flat. A ray that passes exactly through either must hit one, however its hit is rounded.
  const Triple start{0, 0, 0}, end{1, 1, 0.2f}, across{0.7f, -0.7f, 0};
  const std::array<Triple, 3> first{{start, end, {1, -0.3f, 0.1f}}};
  const std::array<Triple, 3> folded{{start, {-0.4f, 1, -0.1f}, end}},
      flat{{start, {-0.4f, 1, 0.0276923f}, end}};
  const struct {
    Triple mesh_at, from;
    float spread;  ///< How far from the edge the fan reaches.
  } cases[] = {
      {{0, 0, 0}, {0.3f, 0.2f, -10}, 1e-5f},
      {{0, 0, 0}, {3e5f, -2e5f, -1e6f}, 0.5f},
      {{2e4f, -1e4f, 3e4f}, {2e4f, -1e4f, 3e4f - 10}, 0.02f},
      {{2e4f, -1e4f, 3e4f}, {-1e6f, 1e6f, -1e6f}, 0.5f},
  };
  for (const auto& second : {folded, flat}) {
    for (const auto& [mesh_at, from, spread] : cases) {
      SCOPED_TRACE(testing::PrintToString(second[1]) + " at " + testing::PrintToString(mesh_at) + " from " +
                   testing::PrintToString(from));
      Mesh* pair = Triangles({first, second});
      PositionEntity(pair, mesh_at[0], mesh_at[1], mesh_at[2], 0);
      const std::vector<WorldTriangle> triangles = WorldTriangles(pair);
      const Triple edge_start{mesh_at[0] + start[0], mesh_at[1] + start[1], mesh_at[2] + start[2]};
      const Triple edge_end{mesh_at[0] + end[0], mesh_at[1] + end[1], mesh_at[2] + end[2]};
      Slips slips;
      AimsAcrossAnEdge(edge_start, edge_end, across, spread, [&](const Triple& aim) {
        const Triple dir{(aim[0] - from[0]) * 1.5f, (aim[1] - from[1]) * 1.5f, (aim[2] - from[2]) * 1.5f};
        slips.Add(LinePick(from[0], from[1], from[2], dir[0], dir[1], dir[2], 0), pair, triangles, from, dir);
      });
      EXPECT_EQ(slips.missed, 0);
      EXPECT_GT(slips.must_hit, 400);
      FreeEntity(pair);
    }
  }
}

TEST_F(PickTest, NoPickFromNearOrFarSlipsThroughATerrainsDiagonal) {
  // Folded along the diagonal from grid point (0, 8) to (8, 0), and flat on either side, in heights that
  // floats hold exactly: however finely a pick splits the two halves, its triangles tile them.
  constexpr int kSize = 8;
  Terrain* ground = CreateTerrain(kSize, nullptr);
  for (int x = 0; x <= kSize; ++x) {
    for (int z = 0; z <= kSize; ++z)
      ModifyTerrain(ground, x, z, (8 + 2 * x + 3 * std::max(0, x + z - kSize)) / 64.f);
  }
  EntityPickMode(ground, kPolygons);
  Entity* eye = CreatePivot(nullptr);
  Entity* aim_at = CreatePivot(nullptr);
  const struct {
    Triple at, from;
    float spread;
  } cases[] = {
      {{0, 0, 0}, {4.3f, 25, -3.6f}, 0.01f},
      {{0, 0, 0}, {3e5f, 1e6f, -2e5f}, 0.5f},
      {{2e4f, -1e4f, 3e4f}, {2e4f + 4.3f, -1e4f + 25, 3e4f - 3.6f}, 0.01f},
      {{2e4f, -1e4f, 3e4f}, {-1e6f, 1e6f, 1e6f}, 0.5f},
  };
  for (const auto& [at, from, spread] : cases) {
    SCOPED_TRACE(testing::PrintToString(at) + " from " + testing::PrintToString(from));
    PositionEntity(ground, at[0], at[1], at[2], 0);
    // The two halves in the world: a grid point (x, z) lies at (x, height, -z) from the terrain.
    const auto corner = [&](int x, int z) {
      return Point{at[0] + float(x), at[1] + TerrainY(ground, at[0] + x, 0, at[2] - z), at[2] - float(z)};
    };
    const std::vector<WorldTriangle> halves = {
        {{corner(0, kSize), corner(kSize, kSize), corner(kSize, 0)}, nullptr, 0},
        {{corner(kSize, 0), corner(0, 0), corner(0, kSize)}, nullptr, 0}};
    const Point start = corner(0, kSize), end = corner(kSize, 0);
    Slips line_picks, entity_picks;
    AimsAcrossAnEdge(
        {float(start[0]), float(start[1]), float(start[2])}, {float(end[0]), float(end[1]), float(end[2])},
        {0.7f, 0, 0.7f}, spread, [&](const Triple& aim) {
          const Triple dir{(aim[0] - from[0]) * 1.5f, (aim[1] - from[1]) * 1.5f, (aim[2] - from[2]) * 1.5f};
          line_picks.Add(LinePick(from[0], from[1], from[2], dir[0], dir[1], dir[2], 0), ground, halves, from,
                         dir);

          PositionEntity(eye, from[0], from[1], from[2], 0);
          PositionEntity(aim_at, aim[0], aim[1], aim[2], 0);
          PointEntity(eye, aim_at, 0);
          const float range = 1.5f * EntityDistance(eye, aim_at);
          TFormPoint(0, 0, 0, eye, nullptr);
          const Triple eye_at{TFormedX(), TFormedY(), TFormedZ()};
          TFormPoint(0, 0, range, eye, nullptr);
          const Triple ahead{TFormedX() - eye_at[0], TFormedY() - eye_at[1], TFormedZ() - eye_at[2]};
          entity_picks.Add(EntityPick(eye, range), ground, halves, eye_at, ahead);
        });
    EXPECT_EQ(line_picks.missed, 0);
    EXPECT_GT(line_picks.must_hit, 400);
    EXPECT_EQ(entity_picks.missed, 0);
    EXPECT_GT(entity_picks.must_hit, 400);
  }
}

TEST_F(PickTest, TheNearestWinsAndOnlyTrianglesReportASurface) {
  Mesh* farther = Cube(kPolygons, 5);
  ASSERT_EQ(LinePick(0.5f, 9, 5, 0, -9, 0, 0), farther);
  ASSERT_NE(PickedTriangle(), 0);
  for (int mode : {kSphere, kBox}) {
    Mesh* nearer = Cube(mode, 0);
    EXPECT_EQ(PickAlongZ(0.5f), nearer) << "an equal time goes to the later entity";
    EXPECT_EQ(PickedEntity(), nearer);
    EXPECT_TRUE(PickedAt(0, 0, -1));
    EXPECT_EQ(PickedNZ(), -1);
    EXPECT_NEAR(PickedTime(), 0.425f, 1e-6);
    EXPECT_EQ(PickedSurface(), nullptr);
    EXPECT_EQ(PickedTriangle(), 0);
  }
}

TEST_F(PickTest, AMissKeepsTheLastPointAndAFreeClearsTheHandles) {
  Mesh* cube = Cube(kPolygons, 0);
  Mesh* repeat = RepeatMesh(cube, nullptr);
  EntityPickMode(repeat, 0);
  EntityPickMode(CreatePivot(nullptr), kPolygons);
  ASSERT_EQ(PickAlongZ(), cube);

  HideEntity(cube);
  EXPECT_EQ(PickAlongZ(), nullptr);
  EXPECT_EQ(PickedEntity(), nullptr);
  EXPECT_EQ(PickedTime(), 1);
  EXPECT_TRUE(PickedAt(0, 0, -1));
  EXPECT_EQ(PickedSurface(), GetSurface(cube, 1));

  ShowEntity(cube);
  ASSERT_EQ(PickAlongZ(), cube);
  FreeEntity(cube);
  EXPECT_EQ(PickedEntity(), nullptr);
  EXPECT_EQ(PickedSurface(), nullptr);
}

TEST_F(PickTest, AnEditReachesRepeatsButNotCopies) {
  Mesh* source = Cube(kPolygons, 0);
  ASSERT_EQ(PickAlongZ(), source);
  Mesh* repeat = RepeatMesh(source, nullptr);
  Mesh* copy = CopyEntity(source, nullptr);
  PositionEntity(repeat, 10, 0, 0, 0);
  PositionEntity(copy, 20, 0, 0, 0);
  const auto front_at = [](float x) { return LinePick(x, 0, -10, 0, 0, 20, 0) ? std::round(PickedZ()) : 0; };
  EXPECT_EQ(front_at(10), -1);

  ScaleMesh(source, 1, 1, 3);
  EXPECT_EQ(front_at(0), -3);
  EXPECT_EQ(front_at(10), -3);
  EXPECT_EQ(front_at(20), -1);
  EXPECT_EQ(PickedSurface(), GetSurface(copy, 1));

  FlipMesh(source);
  FreeEntity(source);
  EXPECT_EQ(front_at(10), 3);
  ClearSurface(GetSurface(copy, 1), 1, 0);
  EXPECT_EQ(front_at(20), 0);
}

TEST_F(PickTest, CameraPickCountsFromTheBottomOfTheWindow) {
  Camera* camera = CreateCamera(nullptr);
  CameraViewport(camera, 64, 32, 64, 64);
  PositionEntity(camera, 1, 2, -5, 0);
  Mesh* wall = Cube(kPolygons, 6);
  ScaleEntity(wall, 50, 50, 1, 0);
  RenderWorld();
  PositionEntity(camera, 9, 9, 9, 0);

  EXPECT_EQ(CameraPick(camera, 96, 64), wall);
  EXPECT_TRUE(PickedAt(1, 2, 5));
  EXPECT_EQ(CameraPick(camera, 80, 88), wall);
  EXPECT_TRUE(PickedAt(-4, 9.5f, 5));
}

TEST_F(PickTest, EntitiesLookAheadAndAtEachOther) {
  Mesh* wall = Cube(kBox, 0);
  Mesh* target = Cube(kSphere, 5);
  Entity* eye = CreatePivot(nullptr);
  PositionEntity(eye, 0, 0, -10, 0);
  EXPECT_EQ(EntityPick(eye, 5), nullptr);
  ScaleEntity(eye, 1, 1, 2, 0);
  EXPECT_EQ(EntityPick(eye, 5), wall);

  EXPECT_EQ(EntityVisible(eye, target), 0);
  EntityPickMode(wall, 0);
  EXPECT_EQ(EntityVisible(eye, target), 1);
  EXPECT_EQ(EntityVisible(eye, wall), 1);
  EXPECT_EQ(PickedEntity(), wall);
  EXPECT_NEAR(PickedTime(), 0.9f, 1e-6);
}

}  // namespace
