/*
 * Pins down the primitives: vertex and triangle counts, their order, positions, texture
 * coordinates, normals and volume. Other code may address vertices by number, so the tables fix
 * exact indices for a few samples of each shape. Spheres get extra checks because fine ones
 * outgrow the 65536 vertices a surface can number and continue in a second. The solids are 2 units
 * in size and centred on the origin.
 */
#include <cmath>

#include "support/mesh_reading.h"
#include "support/scene_fixture.h"

namespace {

using PrimitivesTest = SceneTest;

TEST_F(PrimitivesTest, EachHasItsCountsUnderItsParent) {
  Pivot* parent = CreatePivot(nullptr);
  // A sphere of n segments has 4n(n - 1) triangles and 4n(2n - 1) vertices. With 90 that is 64440
  // vertices, the last size to fit one surface; 91 would need 65884. For cylinders and cones any
  // value but 0, even -1, adds the ends as a second surface.
  const std::pair<Mesh*, Counts> cases[] = {{CreateMesh(parent), {}},
                                            {CreateQuad(parent), {{4, 2}}},
                                            {CreatePlane(parent), {{4, 2}}},
                                            {CreateCube(parent), {{24, 12}}},
                                            {CreateSphere(3, parent), {{60, 24}}},
                                            {CreateSphere(90, parent), {{64440, 32040}}},
                                            {CreateCylinder(4, 0, parent), {{10, 8}}},
                                            {CreateCylinder(4, 7, parent), {{10, 8}, {8, 4}}},
                                            {CreateCone(4, 0, parent), {{9, 4}}},
                                            {CreateCone(4, -1, parent), {{9, 4}, {4, 2}}}};
  for (const auto& [mesh, counts] : cases) {
    EXPECT_EQ(CountsOf(mesh), counts);
    EXPECT_EQ(CountSurfaces(mesh), static_cast<int>(counts.size()));
    // Surfaces are numbered from 1, so 0 names none.
    EXPECT_EQ(GetSurface(mesh, 0), nullptr);
    EXPECT_EQ(GetParentEntity(mesh), parent);
    EXPECT_STREQ(EntityClass(mesh), "Mesh");
  }
}

TEST_F(PrimitivesTest, SegmentsOutsideThreeToAHundredCreateNothing) {
  Pivot* parent = CreatePivot(nullptr);
  for (int segments : {2, 101, -8}) {
    EXPECT_EQ(CreateSphere(segments, parent), nullptr);
    EXPECT_EQ(CreateCylinder(segments, 1, parent), nullptr);
    EXPECT_EQ(CreateCone(segments, 1, parent), nullptr);
  }
  // A refused shape must not leave a half-made child under the parent.
  EXPECT_EQ(CountChildren(parent), 0);
}

TEST_F(PrimitivesTest, SolidsAreClosedAndFaceOutward) {
  const double pi = std::acos(-1.0);
  const std::pair<Mesh*, double> cases[] = {{CreateCube(nullptr), 8},
                                            {CreateSphere(91, nullptr), 4 * pi / 3},
                                            {CreateSphere(100, nullptr), 4 * pi / 3},
                                            {CreateCylinder(100, 1, nullptr), 2 * pi},
                                            {CreateCone(100, 1, nullptr), 2 * pi / 3}};
  for (const auto& [mesh, volume] : cases) {
    // The tolerance has to cover the flat sides: a cylinder of 100 segments holds about 6.279
    // instead of 6.283. A hole or a face turned inward would be far outside it.
    EXPECT_NEAR(Measure(mesh).volume, volume, 0.005);
    EXPECT_TRUE(IsNear(SizeOf(mesh), {2, 2, 2}, 0.001f));
  }
}

TEST_F(PrimitivesTest, ASphereTooFineForOneSurfaceGoesOnInAnotherWithoutASeam) {
  Mesh* sphere = CreateSphere(100, nullptr);
  const Counts counts = CountsOf(sphere);
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_LE(counts[0].first, 65536);
  // The split may neither lose nor repeat a triangle: 39600 in total.
  EXPECT_EQ(counts[0].second + counts[1].second, 4 * 100 * 99);
  for (Surface* surface : SurfacesOf(sphere)) {
    for (int i = 0; i < CountVertices(surface); ++i) {
      // On a unit sphere the normal equals the position. Vertices along the split are included,
      // where normals averaged within one surface alone would lean away and show a seam.
      ASSERT_TRUE(IsNear(NormalOf(surface, i), PositionOf(surface, i), 0.008f)) << "vertex " << i;
    }
  }
}

TEST_F(PrimitivesTest, VerticesComeInAFixedOrder) {
  Mesh *quad = CreateQuad(nullptr), *plane = CreatePlane(nullptr), *cube = CreateCube(nullptr);
  Mesh *sphere = CreateSphere(4, nullptr), *cylinder = CreateCylinder(4, 1, nullptr);
  Mesh* cone = CreateCone(4, 1, nullptr);
  // The sine and cosine of 45 degrees, the ring height and radius a sphere of 4 segments has
  // between pole and equator.
  const float r = 0.7071068f;
  const struct {
    Mesh* mesh;
    int surface, vertex;
    Triple position;
    float u, v;
    bool in_both_sets;
  } cases[] = {
      {quad, 1, 3, {1, -1, 0}, 1, 1, false},          {plane, 1, 2, {50000, 0, 50000}, 1, 0, false},
      {cube, 1, 4, {-1, -1, 1}, 1, 1, true},          {cube, 1, 13, {-1, 1, -1}, 0, 1, true},
      {cube, 1, 18, {1, 1, 1}, 1, 0, true},           {sphere, 1, 1, {0, -1, 0}, 0.9375f, 1, false},
      {sphere, 1, 2, {0, r, r}, 1, 0.25f, false},     {sphere, 1, 5, {0.5f, -r, 0.5f}, 0.875f, 0.75f, false},
      {sphere, 1, 51, {r, 0, r}, 0.875f, 0.5f, true}, {sphere, 1, 53, {0, -r, r}, 1, 0.75f, true},
      {cylinder, 1, 6, {1, -1, 0}, 0.75f, 1, true},   {cylinder, 2, 2, {1, 1, 0}, 1, 0.5f, true},
      {cone, 1, 0, {0, 1, 0}, 0.875f, 0, true},       {cone, 1, 4, {0, -1, -1}, 0.5f, 1, true},
      {cone, 2, 1, {1, -1, 0}, 1, 0.5f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Surface* surface = GetSurface(c.mesh, c.surface);
    const Triple uv{c.u, c.v, 0};
    EXPECT_TRUE(IsNear(PositionOf(surface, c.vertex), c.position));
    EXPECT_TRUE(IsNear(TexCoordsOf(surface, c.vertex, 0), uv));
    // Where the second set is not filled it must read as zero, which holds for the quad, the plane
    // and the sphere's pole triangles.
    EXPECT_TRUE(IsNear(TexCoordsOf(surface, c.vertex, 1), c.in_both_sets ? uv : Triple{}));
  }
}

TEST_F(PrimitivesTest, TrianglesComeInAFixedOrder) {
  Mesh *cylinder = CreateCylinder(4, 1, nullptr), *cone = CreateCone(4, 1, nullptr);
  Surface* sphere = GetSurface(CreateSphere(4, nullptr), 1);
  // Triangles count from 0. Near the poles the sphere alternates top and bottom, with even
  // vertices above and odd below. Its 16 pole triangles use 48 vertices of their own, so the first
  // four-cornered patch starts at triangle 16 with vertex 48.
  const struct {
    Surface* surface;
    int first;
    std::vector<Corners> triangles;
  } cases[] = {{GetSurface(CreatePlane(nullptr), 1), 0, {{0, 1, 2}, {0, 2, 3}}},
               {GetSurface(CreateCube(nullptr), 1), 3, {{7, 6, 4}, {14, 13, 9}, {10, 14, 9}, {8, 12, 15}}},
               {sphere, 2, {{6, 8, 10}, {11, 9, 7}}},
               {sphere, 16, {{50, 48, 49}, {51, 50, 49}}},
               {GetSurface(cylinder, 1), 2, {{2, 1, 6}, {7, 2, 6}}},
               {GetSurface(cylinder, 2), 0, {{0, 2, 4}, {5, 3, 1}, {0, 4, 6}}},
               {GetSurface(cone, 1), 0, {{2, 0, 1}, {4, 3, 2}, {6, 5, 4}}},
               {GetSurface(cone, 2), 0, {{2, 1, 0}, {3, 2, 0}}}};
  for (const auto& c : cases) {
    int triangle = c.first;
    for (const Corners& expected : c.triangles) EXPECT_EQ(CornersOf(c.surface, triangle++), expected);
  }
}

TEST_F(PrimitivesTest, FlatFacesHaveTheirOwnNormal) {
  Surface* cube = GetSurface(CreateCube(nullptr), 1);
  // Listed in the order the cube builds its faces, two triangles each, so triangle / 2 picks the
  // normal: triangle 5 belongs to face 2, the top.
  const Triple faces[] = {{0, 0, -1}, {0, 0, 1}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}};
  for (int triangle = 0; triangle < 12; ++triangle) {
    for (int vertex : CornersOf(cube, triangle)) EXPECT_EQ(NormalOf(cube, vertex), faces[triangle / 2]);
  }
  EXPECT_TRUE(IsNear(NormalOf(GetSurface(CreatePlane(nullptr), 1), 2), {0, 1, 0}));
  // Surface 2 holds the ends, whose vertices are separate from the side's. Shared ones would have
  // slanted normals at the rim.
  EXPECT_TRUE(IsNear(NormalOf(GetSurface(CreateCylinder(8, 1, nullptr), 2), 2), {0, 1, 0}));
  EXPECT_TRUE(IsNear(NormalOf(GetSurface(CreateCone(8, 1, nullptr), 2), 2), {0, -1, 0}));
}

}  // namespace
