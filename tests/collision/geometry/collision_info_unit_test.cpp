/*
 * Checks the sweep of an ellipsoid against walls through the origin, from the first hit to the
 * final position. Detect looks for a hit on the way that is left and Respond changes that way, so
 * the tests call them in turn until one returns false. The last test takes the same steps through
 * the C_ functions and reads the results from their globals.
 */
#include "collision/geometry/collision_info.h"

#include "collision/geometry/flat_interface.h"
#include "support/vector_checks.h"

namespace veltrim {
namespace {

/// Large triangles through the origin, facing the given ways.
MeshCollider Walls(std::initializer_list<Vector> normals) {
  MeshInfo info;
  for (const Vector& normal : normals) {
    // u and v are perpendicular, 50 long and in the wall's plane, and the origin is u / 2 plus a
    // quarter of each other corner, hence inside. A normal along {1, 2, 3} would leave no u.
    const Vector u = normal.Cross({1, 2, 3}).Normalized() * 50, v = normal.Normalized().Cross(u);
    info.AddTriangle(u, v - u, -v - u, 1, static_cast<int>(info.tris.size()));
  }
  return MeshCollider(info);
}

TEST(CollisionInfo, StopsAndSlides) {
  const MeshCollider floor = Walls({{0, 1, 0}}), crease = Walls({{0, 1, 0}, {1, 0, 0}});
  const MeshCollider corner = Walls({{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}), slope = Walls({{0.6f, 0.8f, 0}});
  const MeshCollider wedge = Walls({{0.01f, 1, 0}, {0.01f, -1, 0}});
  // In "stop" the centre reaches y = 1 at time 0.4, where x is 2, and the gap of 0.001 takes it
  // back to x = 1.9995. The gap grows with the radius, hence 2.002 for "tall". On the slope a
  // height of 1.001 / 0.8 = 1.25125 keeps the same distance. The wedge ends where it started,
  // after ten hits.
  const struct {
    const char* name;
    const MeshCollider& walls;
    Vector start, target, radii;
    int response;
    Vector end;
    int hits;
  } cases[] = {
      {"stop", floor, {0, 5, 0}, {5, -5, 0}, {1, 1, 1}, 1, {1.9995f, 1.001f, 0}, 1},
      {"slide", floor, {0, 5, 0}, {5, -5, 0}, {1, 1, 1}, 2, {5, 1.001f, 0}, 1},
      {"tall", floor, {0, 5, 0}, {5, -5, 0}, {1, 2, 1}, 2, {5, 2.002f, 0}, 1},
      {"along a crease", crease, {3, 2, 0}, {-3, -4, 6}, {1, 1, 1}, 2, {1.001f, 1.001f, 6}, 2},
      {"into a corner", corner, {3, 2, 5}, {-3, -4, -1}, {1, 1, 1}, 2, {1.001f, 1.001f, 1.001f}, 3},
      {"down a slope", slope, {0, 5, 0}, {0, -5, 0}, {1, 1, 1}, 2, {3.0006f, -0.9992f, 0}, 1},
      {"held on a slope", slope, {0, 5, 0}, {0, -5, 0}, {1, 1, 1}, 3, {0, 1.25125f, 0}, 1},
      {"wedged", wedge, {20, 0.05f, 0}, {0, 0, 0}, {0.1f, 0.1f, 0.1f}, 2, {20, 0.05f, 0}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CollisionInfo info(c.target, c.start, c.radii);
    Collision col;
    // A fresh col for each round, since the time of the last hit would limit the next search.
    while (info.Detect(&col, {}, &c.walls, CollisionMethod::kPolygons) && info.Respond(col, c.response))
      col = {};
    EXPECT_TRUE(IsNear(info.FinalPosition(), c.end));
    EXPECT_EQ(info.hits, c.hits);
  }
}

TEST(CollisionInfo, ReachIsThatOfTheSweptEllipsoid) {
  const CollisionInfo tall({10, 6, 0}, {0, 6, 0}, {1, 3, 1});
  EXPECT_TRUE(IsNear(tall.SweepStart(), {0, 6, 0}));
  // The ellipsoid's underside is at y = 6 - 3 = 3 and this sphere's top at 3.1. Along x, spheres
  // of radius 1 are reached from -2 to 10 + 1 + 1 = 12.
  EXPECT_TRUE(tall.MayReach({{5, 2.1f, 0}, 1}));
  EXPECT_TRUE(tall.MayReach({{11.9f, 6, 0}, 1}));
  EXPECT_FALSE(tall.MayReach({{12.1f, 6, 0}, 1}));
  EXPECT_FALSE(tall.MayReach({{-2.1f, 6, 0}, 1}));
  EXPECT_FALSE(tall.MayReach({{5, 6, 2.1f}, 1}));

  const CollisionInfo flat_and_still({}, {}, {4, 1, 4});
  // Only the radius along y counts here: 1 + 2 = 3, in spite of the width of 4.
  EXPECT_TRUE(flat_and_still.MayReach({{0, 2.9f, 0}, 2}));
  EXPECT_FALSE(flat_and_still.MayReach({{0, 3.1f, 0}, 2}));
}

TEST(CollisionInfo, FlatFunctionsPublishTheirResults) {
  const MeshCollider floor = Walls({{0, 1, 0}});
  const Transform identity;
  CollisionInfo info({0, -5, 0}, {0, 5, 0}, {1, 1, 1});
  Collision col;
  EXPECT_EQ(C_CollisionFinal(&info), 0);
  // Without a mesh there is nothing to hit, and the call reports that as 0.
  EXPECT_EQ(C_CollisionDetect(&info, &col, &identity, nullptr, CollisionMethod::kPolygons), 0);
  ASSERT_EQ(C_CollisionDetect(&info, &col, &identity, &floor, CollisionMethod::kPolygons), 1);
  // Zero means that no further sweep is needed; the hit itself still counts below.
  EXPECT_EQ(C_CollisionResponse(&info, &col, CollisionResponse::kStop), 0);
  ASSERT_EQ(C_CollisionFinal(&info), 1);
  EXPECT_TRUE(IsNear(col_coords, {}));
  EXPECT_TRUE(IsNear(col_pos, {0, 1.001f, 0}));
  EXPECT_NEAR(C_CollisionTime(), 0.4f, 1e-5);
  EXPECT_EQ(C_CollisionSurface(), 1);
}

}  // namespace
}  // namespace veltrim
