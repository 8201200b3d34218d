/*
 * Checks the single sweeps of Collision, a moving sphere against a sphere, a triangle and a box,
 * and the overlap test of two triangles. The sweeps are tables of SweepCase run through Check,
 * which gives each case a new Collision. The overlap cases run in both orders, as the answer must
 * not depend on which triangle comes first.
 */
#include "collision/geometry/collision.h"

#include <optional>

#include "collision/geometry/triangle_overlap.h"
#include "support/vector_checks.h"

namespace veltrim {
namespace {

// A line is an origin and the whole movement, and times are fractions of it. A case without a time
// expects a miss, which has to leave the time at 1 and the normal at zero.
struct SweepCase {
  const char* name;
  Line line;
  float radius;
  std::optional<float> time = {};
  Vector normal = {};
};

template <class Test>
void Check(std::initializer_list<SweepCase> cases, Test test) {
  for (const SweepCase& c : cases) {
    SCOPED_TRACE(c.name);
    Collision col;
    EXPECT_EQ(test(col, c), c.time.has_value());
    EXPECT_NEAR(col.time, c.time.value_or(1), 1e-5);
    EXPECT_TRUE(IsNear(col.normal, c.normal));
  }
}

// Both radii are 1, so contact is at a distance of 2: from z = -5 that is 3 of 10, or 0.3. An
// overlap at the start is a hit at time 0 only when moving inwards, and not from the very same
// centre.
TEST(SweptSphere, AgainstSphere) {
  Check({{"head on", {{0, 0, -5}, {0, 0, 10}}, 1, 0.3f, {0, 0, -1}},
         {"already overlapping", {{0, 0, -1.5f}, {0, 0, 6.5f}}, 1, 0.f, {0, 0, -1}},
         {"leaving an overlap", {{0, 0, -1.5f}, {0, 0, -5}}, 1},
         {"too short", {{0, 0, -5}, {0, 0, 2}}, 1},
         {"passing", {{2.1f, 0, -5}, {0, 0, 10}}, 1},
         {"standing still", {{0, 0, -1}, {}}, 1},
         {"same centre", {{}, {0, 0, 1}}, 1}},
        [](Collision& col, const SweepCase& c) { return col.sphereCollide(c.line, c.radius, {}, 1); });
}

TEST(SweptSphere, AgainstTriangle) {
  // Beside an edge or a corner by 0.6, the centre touches at a height of sqrt(1 - 0.36) = 0.8,
  // which is (5 - 0.8) / 10 = 0.42. A start slightly too deep gives a negative time, (0.9995 - 1)
  // / 10 = -0.00005, while 0.01 too deep is a miss.
  const Vector down{0, -10, 0};
  Check({{"face", {{1, 5, 1}, down}, 1, 0.4f, {0, 1, 0}},
         {"back", {{1, -5, 1}, -down}, 1},
         {"edge", {{-0.6f, 5, 2}, down}, 1, 0.42f, {-0.6f, 0.8f, 0}},
         {"corner", {{-0.36f, 5, -0.48f}, down}, 1, 0.42f, {-0.36f, 0.8f, -0.48f}},
         {"ray beside the edge", {{-0.01f, 5, 2}, down}, 0},
         {"within the skin", {{1, 0.9995f, 1}, down}, 1, -0.00005f, {0, 1, 0}},
         {"deeper than the skin", {{1, 0.99f, 1}, down}, 1}},
        [](Collision& col, const SweepCase& c) {
          return col.triangleCollide(c.line, c.radius, {}, {0, 0, 4}, {4, 0, 0});
        });
  Check({{"no area", {{0, 5, 1}, down}, 1}}, [](Collision& col, const SweepCase& c) {
    // The three corners lie on the z axis, so there is no plane to hit.
    return col.triangleCollide(c.line, c.radius, {}, {0, 0, 4}, {0, 0, 2});
  });
}

TEST(SweptSphere, AgainstBox) {
  // The edge case passes 0.6 beside the top edge at x = 1, y = 2, so it touches at y = 2.8, and
  // 2.2 / 10 = 0.22.
  Check({{"-x", {{-5, 0, 0}, {10, 0, 0}}, 1, 0.3f, {-1, 0, 0}},
         {"+x", {{5, 0, 0}, {-10, 0, 0}}, 1, 0.3f, {1, 0, 0}},
         {"-y", {{0, -5, 0}, {0, 10, 0}}, 1, 0.2f, {0, -1, 0}},
         {"+y", {{0, 5, 0}, {0, -10, 0}}, 0, 0.3f, {0, 1, 0}},
         {"-z, slanted", {{0, 0, -5}, {1, 1, 10}}, 1, 0.1f, {0, 0, -1}},
         {"+z", {{0, 0, 5}, {0, 0, -10}}, 1, 0.1f, {0, 0, 1}},
         {"edge", {{1.6f, 5, 0}, {0, -10, 0}}, 1, 0.22f, {0.6f, 0.8f, 0}},
         {"from inside", {{}, {10, 0, 0}}, 0}},
        [](Collision& col, const SweepCase& c) {
          return col.boxCollide(c.line, c.radius, {{-1, -2, -3}, {1, 2, 3}});
        });
}

TEST(TriangleOverlap, CrossingTouchingAndCoplanar) {
  const TriangleCorners flat{{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}};
  // A touch counts as meeting, and a distance of 1e-7 as coplanar. The last triangle is a mere
  // segment which passes through the inside of the flat one at about (1, 0.64, 0), yet must not
  // count.
  const struct {
    const char* name;
    TriangleCorners other;
    bool meets;
  } cases[] = {
      {"crossing", {{{0.5f, 0.5f, -1}, {0.5f, 0.5f, 1}, {3, 3, 1}}}, true},
      {"crossing the plane beside it", {{{2, 2, -1}, {2, 2, 1}, {3, 3, 1}}}, false},
      {"touching with a corner", {{{0.5f, 0.5f, 0}, {0, 0, 1}, {1, 0, 1}}}, true},
      {"above", {{{0, 0, 0.01f}, {2, 0, 0.01f}, {0, 2, 0.01f}}}, false},
      {"all but coplanar, edges crossing", {{{1, -1, 1e-7f}, {1.2f, -1, 1e-7f}, {1, 3, 1e-7f}}}, true},
      {"coplanar, inside", {{{0.2f, 0.2f, 0}, {0.6f, 0.2f, 0}, {0.2f, 0.6f, 0}}}, true},
      {"coplanar, apart", {{{2, 2, 0}, {3, 2, 0}, {2, 3, 0}}}, false},
      {"no area", {{{1, -3, 1}, {1, -3, 1}, {1, 1, -0.1f}}}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tri_tri_intersect(flat, c.other), c.meets) << c.name;
    EXPECT_EQ(tri_tri_intersect(c.other, flat), c.meets) << c.name;
  }
}

}  // namespace
}  // namespace veltrim
