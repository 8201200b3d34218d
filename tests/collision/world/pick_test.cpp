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

TEST_F(PickTest, NoRayFromNearOrFarSlipsBetweenTwoTrianglesThatShareAnEdge) {
  // Folded along the edge from (0, 0, 0) to (1, 1, 0.2), and facing -z.
  const Triple start{0, 0, 0}, end{1, 1, 0.2f}, across{0.7f, -0.7f, 0};
  const struct {
    Triple mesh_at, from;
    float spread;  ///< How far from the edge the fan reaches.
  } cases[] = {
      {{0, 0, 0}, {0.3f, 0.2f, -10}, 1e-5f},
      {{0, 0, 0}, {3e5f, -2e5f, -1e6f}, 0.5f},
      {{2e4f, -1e4f, 3e4f}, {2e4f, -1e4f, 3e4f - 10}, 0.02f},
      {{2e4f, -1e4f, 3e4f}, {-1e6f, 1e6f, -1e6f}, 0.5f},
  };
  for (const auto& [mesh_at, from, spread] : cases) {
    SCOPED_TRACE(testing::PrintToString(mesh_at) + " from " + testing::PrintToString(from));
    Mesh* pair = Triangles({{{start, end, {1, -0.3f, 0.1f}}}, {{start, {-0.4f, 1, -0.1f}, end}}});
    PositionEntity(pair, mesh_at[0], mesh_at[1], mesh_at[2], 0);
    int slips = 0;
    for (float along : {0.1f, 0.37f, 0.5f, 0.81f}) {
      for (int step = -100; step <= 100; ++step) {
        Triple dir;
        for (int axis = 0; axis < 3; ++axis) {
          const float target = mesh_at[axis] + start[axis] + (end[axis] - start[axis]) * along +
                               across[axis] * spread * step / 100;
          dir[axis] = (target - from[axis]) * 1.5f;
        }
        slips += LinePick(from[0], from[1], from[2], dir[0], dir[1], dir[2], 0) != pair;
      }
    }
    EXPECT_EQ(slips, 0);
    FreeEntity(pair);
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
