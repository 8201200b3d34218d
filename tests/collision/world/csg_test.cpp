/*
 * Runs MeshCSG on pairs of meshes and judges the result mostly by volume, area and triangle count,
 * which simple solids let the tests work out beforehand. The small builders at the top scale,
 * place and turn the operands. Measure reads vertices as the mesh stores them, without the
 * entity's scale or position: an operand therefore measures at its unit size, while a result,
 * whose vertices are world positions, measures at full size. Later tests turn to texture
 * coordinates, brushes, surface limits, float precision far from the origin and degenerate
 * operands.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "support/mesh_reading.h"
#include "support/stage_fixture.h"

namespace {

using CsgTest = StageTest;

// The method numbers MeshCSG takes. Order matters for kSubtract only, which takes the second mesh
// away from the first.
constexpr int kSubtract = 0, kUnite = 1, kIntersect = 2;
constexpr double kPi = 3.14159265358979;

// One angle drives all three axes in the ratio 1:2:3, so a non-zero turn tilts the mesh about each
// of them, while 0 leaves it aligned with the world.
Mesh* Placed(Mesh* mesh, float scale, Triple position = {}, float turn = 0) {
  ScaleEntity(mesh, scale, scale, scale, 0);
  PositionEntity(mesh, position[0], position[1], position[2], 0);
  RotateEntity(mesh, turn, 2 * turn, 3 * turn, 0);
  return mesh;
}

// The unit cube runs from -1 to 1, so `scale` is half the edge: Cube(10) has edges of 20 and a
// volume of 8000.
Mesh* Cube(float scale, Triple position = {}, float turn = 0) {
  return Placed(CreateCube(nullptr), scale, position, turn);
}

Mesh* Ball(int segments, float radius, Triple position = {}, float turn = 0) {
  return Placed(CreateSphere(segments, nullptr), radius, position, turn);
}

TEST_F(CsgTest, VolumesAreThoseOfTheSolids) {
  // Scaling the radius from 1 to 10 multiplies the volume by 1000. Two balls of radius r whose
  // centres are r apart share 5/16 of one ball; the "spheres" case is such a pair, as (6, 0, 8) is
  // 10 long.
  const double ball = Measure(Ball(32, 1)).volume * 1000, lens = ball * 5 / 16;
  // The rod is a 24-sided prism, not a true cylinder: 24 triangles of area r² sin(2π/24) / 2 with
  // r = 5. It is 30 long, of which 20 lie within the cube.
  const double rod_section = 12 * std::sin(2 * kPi / 24) * 25;
  Mesh* rod = CreateCylinder(24, 1, nullptr);
  ScaleEntity(rod, 5, 15, 5, 0);
  const struct {
    const char* name;
    Mesh *a, *b;
    double a_volume, b_volume, shared, tolerance;
  } cases[] = {
      {"corner", Cube(1), Cube(1, {1, 1, 1}), 8, 8, 1, 1e-4},
      {"apart", Cube(1), Cube(1, {5, 0, 0}, 10), 8, 8, 0, 1e-4},
      {"b within a", Cube(2), Cube(1, {}, 10), 64, 8, 8, 1e-4},
      {"a within b", Cube(1, {}, 10), Cube(2), 8, 64, 8, 1e-4},
      {"drilled", Cube(10), rod, 8000, 30 * rod_section, 20 * rod_section, 5},
      {"spheres", Ball(32, 10), Ball(32, 10, {6, 0, 8}, 20), ball, ball, lens, 10},
      {"huge", Cube(1e6f), Cube(1e6f, {1e6f, 1e6f, 1e6f}), 8e18, 8e18, 1e18, 1e14},
  };
  for (const auto& c : cases) {
    const auto volume = [&](int method) { return Measure(MeshCSG(c.a, c.b, method)).volume; };
    // The three expectations follow from the shared volume alone. For "corner", 8 and 8 sharing 1
    // give 7, 15 and 1.
    EXPECT_NEAR(volume(kSubtract), c.a_volume - c.shared, c.tolerance) << c.name;
    EXPECT_NEAR(volume(kUnite), c.a_volume + c.b_volume - c.shared, c.tolerance) << c.name;
    EXPECT_NEAR(volume(kIntersect), c.shared, c.tolerance) << c.name;
  }
}

TEST_F(CsgTest, NoPieceIsLostOrMisplacedHoweverTheOperandsLie) {
  for (int step = 1; step <= 100; ++step) {
    // Odd steps keep the cubes parallel and even ones turn the second. The shift ends at 17.3,
    // short of the edge of 20, so parallel cubes still overlap at the last step.
    const float shift = 0.173f * step, turn = step % 2 ? 0 : 7.f * step;
    Mesh *a = Cube(10), *b = Cube(10, {shift, shift, shift}, turn);
    const Measures shared = Measure(MeshCSG(a, b, kIntersect));
    // No overlap has to be known here: what is cut from the first cube and what remains of it add
    // up to 8000, and the union counts the overlap once, so adding it again gives both cubes,
    // 16000.
    EXPECT_NEAR(Measure(MeshCSG(a, b, kSubtract)).volume + shared.volume, 8000, 4) << step;
    EXPECT_NEAR(Measure(MeshCSG(a, b, kUnite)).volume + shared.volume, 16000, 4) << step;
  }
}

// Between concentric shapes, many of the rays that sort the pieces run exactly through an edge.
TEST_F(CsgTest, AMeshWithinAnotherIsAllInside) {
  for (int step = 0; step < 100; ++step) {
    Mesh* inner = Ball(4 + step % 5, 1 + 0.0137f * step, {}, step);
    Mesh* outer = Ball(4 + step % 7 * 2, 20 + 0.031f * step, {}, step);
    // An equal count means that no triangle was dropped and none was split, since the surfaces
    // never meet.
    EXPECT_EQ(Measure(MeshCSG(inner, outer, kIntersect)).triangles, Measure(inner).triangles) << step;
  }
}

TEST_F(CsgTest, OnlyAUnionKeepsFacesThatBothShare) {
  Mesh *cube = Cube(1), *shifted = Cube(1, {1, 0, 0});
  // The cubes overlap over half their length, with four sides in common planes. The union is a 3 x
  // 2 x 2 box of area 32. The overlap is 1 x 2 x 2 with area 16, but its four sides, 8 in all, lie
  // in shared planes and are left out, so just the two ends remain.
  EXPECT_NEAR(Measure(MeshCSG(cube, shifted, kUnite)).area, 32, 1e-4);
  EXPECT_NEAR(Measure(MeshCSG(cube, shifted, kIntersect)).area, 8, 1e-4);

  Mesh* ball = Ball(12, 3, {1, 2, 3}, 10);
  EXPECT_EQ(Measure(MeshCSG(ball, ball, kSubtract)).triangles, 0);
  EXPECT_EQ(Measure(MeshCSG(ball, ball, kIntersect)).triangles, 0);
  // The ball's own vertices have radius 1 and the result's have radius 3, hence 3² = 9 times the
  // area.
  EXPECT_NEAR(Measure(MeshCSG(ball, ball, kUnite)).area, 9 * Measure(ball).area, 1e-2);
}

TEST_F(CsgTest, ATriangleFallsIntoThreePiecesUnlessTheyAreTooThin) {
  Mesh* sheet = CreateMesh(nullptr);
  Surface* surface = CreateSurface(sheet, nullptr);
  AddVertex(surface, 0, 0, 0, 0, 0, 0);
  AddVertex(surface, 0, 2, 0, 0, 1, 0);
  AddVertex(surface, 2, 0, 0, 1, 0, 0);
  AddTriangle(surface, 0, 1, 2);
  const auto right_of = [&](float x) {
    // The cube's left face stands at `x`, and its other faces clear the sheet, so a single plane
    // does the cutting.
    return GetSurface(MeshCSG(sheet, Cube(50, {x + 50, 20, 0}), kIntersect), 1);
  };

  // Cutting at 1.5 leaves the corners (1.5, 0), (1.5, 0.5) and (2, 0). Texture coordinates are
  // half the position at the sheet's corners, so the same must hold at the new ones.
  Surface* tip = right_of(1.5f);
  ASSERT_EQ(CountVertices(tip), 3);
  for (int vertex = 0; vertex < 3; ++vertex) {
    const Triple position = PositionOf(tip, vertex);
    EXPECT_GE(position[0], 1.5f);
    EXPECT_TRUE(IsNear(TexCoordsOf(tip, vertex, 0), {position[0] / 2, position[1] / 2, 0}));
    EXPECT_TRUE(IsNear(NormalOf(tip, vertex), {0, 0, -1}));
  }
  // This cube's right face is at 1.5, so it keeps the four-sided remainder, which takes two
  // triangles. With the tip, that makes three.
  EXPECT_EQ(CountTriangles(GetSurface(MeshCSG(sheet, Cube(50, {-48.5f, 20, 0}), kIntersect), 1)), 2);
  // Here the tip would be 0.005 wide and is dropped.
  EXPECT_EQ(CountTriangles(right_of(1.995f)), 0);
}

TEST_F(CsgTest, TheResultStandsInTheWorldWithBothBrushesAndLeavesTheOperandsAlone) {
  Pivot* parent = CreatePivot(nullptr);
  PositionEntity(parent, 0, 0, 4, 0);
  // In the world the block's front is at z = 3 and the bite reaches from 2.5 to 3.5, which leaves
  // a hollow 0.5 deep in the middle of that face.
  Mesh *block = CreateCube(parent), *bite = Placed(CreateCube(parent), 0.5f, {0, 0, -1});
  for (auto [mesh, red] : {std::pair{block, 1.f}, {bite, 0.f}}) {
    Brush* paint = CreateBrush(red, 1 - red, 0);
    BrushFX(paint, kFullBright);
    PaintMesh(mesh, paint);
    FreeBrush(paint);
  }
  const std::vector<float> before = GeometryOf(block);
  Mesh* result = MeshCSG(block, bite, kSubtract);
  EXPECT_EQ(GeometryOf(block), before);
  EXPECT_EQ(GetParentEntity(result), nullptr);
  EXPECT_TRUE(IsAt(result, 0, 0, 0));
  // Frees the operands along with their parent, so the picture can come from the result alone. The
  // centre shows the hollow in the bite's green, and the rim beside it keeps the block's red.
  FreeEntity(parent);

  const Picture picture = Render();
  EXPECT_TRUE(IsColor(picture.At(kWidth / 2, kHeight / 2), kGreen));
  EXPECT_TRUE(IsColor(picture.At(kWidth / 2 + 16, kHeight / 2), kRed));
  FreeEntity(result);
  EXPECT_EQ(CountPixels(Render(), kBlack), kWidth * kHeight);
}

TEST_F(CsgTest, AFullSurfaceGoesOnInAnother) {
  Mesh* ball = Ball(80, 20);
  Mesh* result = MeshCSG(ball, Cube(1, {50, 0, 0}), kSubtract);
  ASSERT_EQ(CountSurfaces(result), 2);
  // 65535 is 3 x 21845, so the first surface ends on a whole triangle before the second begins.
  EXPECT_EQ(CountVertices(GetSurface(result, 1)), 65535);
  EXPECT_NEAR(Measure(result).volume, 8000 * Measure(ball).volume, 1);
}

TEST_F(CsgTest, RoundingFarFromTheOriginBreedsNoSlivers) {
  Mesh* tilted = CreatePlane(nullptr);
  RotateEntity(tilted, 10, 2, 0, 0);
  Mesh* result = MeshCSG(CreatePlane(nullptr), tilted, kUnite);
  // An upper bound, not an exact count: how the planes are divided may change, but a cut that
  // keeps splitting its own rounding errors would exceed it.
  EXPECT_LT(CountTriangles(GetSurface(result, 1)), 200);
}

/// Twice the area over the longest side, of the flattest triangle.
double LeastHeight(Mesh* mesh) {
  double least = std::numeric_limits<double>::infinity();
  for (Surface* surface : SurfacesOf(mesh)) {
    for (int triangle = 0; triangle < CountTriangles(surface); ++triangle) {
      const Corners corners = CornersOf(surface, triangle);
      const Triple a = PositionOf(surface, corners[0]), b = PositionOf(surface, corners[1]),
                   c = PositionOf(surface, corners[2]);
      const auto length = [](const Triple& from, const Triple& to) {
        return std::hypot(double{to[0]} - from[0], double{to[1]} - from[1], double{to[2]} - from[2]);
      };
      const double ab = length(a, b), bc = length(b, c), ca = length(c, a), half = (ab + bc + ca) / 2;
      // Heron's formula. Rounding can push the product of a flat triangle just below zero, which
      // the square root would turn into NaN. Sides 3, 4 and 5 give half = 6, area 6 and a least
      // height of 12 / 5 = 2.4.
      const double area = std::sqrt(std::max(0.0, half * (half - ab) * (half - bc) * (half - ca)));
      least = std::min(least, 2 * area / std::max({ab, bc, ca}));
    }
  }
  return least;
}

TEST_F(CsgTest, FarFromTheOriginUncutTrianglesStayAndCutPiecesAreSound) {
  // The balls' triangles have sides of 0.11 to 0.59; a float step is 1/32 at x = 300,000 and 1/16 at
  // 1,000,000.
  const auto unite = [](float x, float gap) {
    Mesh* united = MeshCSG(Ball(16, 3, {x, 0, 0}), Ball(16, 3, {x + gap, 0.5f, 0}, 10), kUnite);
    // Moves the vertices back to the origin before measuring, so that large coordinates do not
    // swamp the volume sums.
    PositionMesh(united, -x, 0, 0);
    return united;
  };
  const int whole = 2 * Measure(Ball(16, 3)).triangles;
  const Measures near = Measure(unite(0, 4));
  for (float x : {0.f, 3e5f, 1e6f}) {
    SCOPED_TRACE(x);
    // Centres 10 apart exceed the two radii of 3, so nothing is cut and both balls keep their
    // triangles. At 4 apart they cross.
    EXPECT_EQ(Measure(unite(x, 10)).triangles, whole) << "apart";
    Mesh* crossing = unite(x, 4);
    const Measures far = Measure(crossing);
    EXPECT_NEAR(far.volume, near.volume, near.volume * 0.02);
    EXPECT_NEAR(far.area, near.area, near.area * 0.025);
    // The bound is one float step at `x`. It is 0 at the origin, where the check therefore asks
    // nothing.
    EXPECT_GE(LeastHeight(crossing), std::nextafter(x, 2 * x) - x) << "slivers";
  }
}

// The corners lie on the float grid, where a step is 1/128 at 100,000 and 1/16 at 1,000,000: the faces are
// 7 to 16 steps apart, and must not be taken for faces that lie on each other.
TEST_F(CsgTest, NestedBoxesKeepEveryFaceFarFromTheOrigin) {
  constexpr float kOuterHalf = 4;
  const struct {
    float at, gap;
  } cases[] = {{0, 0.05f}, {0, 1}, {1e5f, 7 / 128.f}, {1e5f, 0.5f}, {1e6f, 0.5f}, {1e6f, 0.75f}, {1e6f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.at << ", " << c.gap << " apart");
    const float inner_half = kOuterHalf - c.gap;
    Mesh *outer = Cube(kOuterHalf, {c.at, c.at, c.at}), *inner = Cube(inner_half, {c.at, c.at, c.at});
    const double big = std::pow(2.0 * kOuterHalf, 3), small = std::pow(2.0 * inner_half, 3);
    const struct {
      Mesh *a, *b;
      int method;
      double volume;
      int triangles;
    } results[] = {
        {outer, inner, kIntersect, small, 12},
        {inner, outer, kIntersect, small, 12},
        {outer, inner, kUnite, big, 12},
        {inner, outer, kUnite, big, 12},
        {outer, inner, kSubtract, big - small, 24},
        {inner, outer, kSubtract, 0, 0},
    };
    for (const auto& r : results) {
      SCOPED_TRACE(testing::Message()
                   << "method " << r.method << (r.a == outer ? ", outer" : ", inner") << " first");
      const Measures result = Measure(MeshCSG(r.a, r.b, r.method));
      EXPECT_EQ(result.triangles, r.triangles);
      EXPECT_NEAR(result.volume, r.volume, 1e-3);
    }
  }
}

TEST_F(CsgTest, EndsWithFiniteGeometryWhateverTheOperands) {
  Mesh *flat = Ball(8, 1), *dangling = CreateMesh(nullptr), *stack = Cube(1, {0.3f, 0.2f, 0.1f}, 20);
  ScaleEntity(flat, 1, 0, 1, 0);
  // A triangle whose three indices refer to a surface without vertices.
  AddTriangle(CreateSurface(dangling, nullptr), 0, 1, 2);
  // Adding the mesh to itself three times leaves eight copies of the cube in the same place, so
  // many faces coincide within one operand.
  for (int doubling = 0; doubling < 3; ++doubling) AddMesh(stack, stack);
  Mesh* const operands[] = {CreateMesh(nullptr),
                            dangling,
                            flat,
                            stack,
                            Ball(4, 0),
                            Ball(4, -1),
                            Ball(4, 1e8f, {}, 10),
                            Cube(1e8f, {1e7f, 0, 0}, 31),
                            Cube(1e30f),
                            Cube(std::numeric_limits<float>::quiet_NaN())};
  for (Mesh* a : operands) {
    // Pairs include a mesh with itself and both orders. Only a non-null result with finite numbers
    // is asked for, as many of these operands have no meaningful volume.
    for (Mesh* b : operands) {
      Mesh* result = MeshCSG(a, b, kUnite);
      ASSERT_NE(result, nullptr);
      for (float number : GeometryOf(result)) ASSERT_TRUE(std::isfinite(number));
    }
  }
}

}  // namespace
