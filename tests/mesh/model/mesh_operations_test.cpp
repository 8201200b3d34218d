/*
 * Exercises operations that rewrite a mesh's vertices, triangles or colours in place, and AddMesh,
 * which appends one mesh to another. Results are read back from single vertices and triangles,
 * from the mesh size and from rendered quarters. AddMesh joins surfaces when their brushes are
 * equal and the vertex numbers still fit in 16 bits; otherwise it starts another surface. Several
 * tests depend on that rule, so they paint both meshes with the same brush first.
 */
#include "support/mesh_reading.h"
#include "support/stage_fixture.h"

namespace {

using MeshOperationsTest = StageTest;

// Vertices of CreateCube: the corner (-1, -1, -1) on the front face, and (1, 1, 1) on the right one.
constexpr int kLowCorner = 0, kHighCorner = 18;

TEST_F(MeshOperationsTest, ReshapingMovesVerticesNormalsAndTheBox) {
  // Fitting multiplies normals by the inverse scale and does not bring them back to length 1:
  // halving x turns (1, 0, 0) into (2, 0, 0). A uniform fit uses the smallest factor and centres
  // the rest, so a y range of 0 to 3 holds the cube at 1 to 2. A uniform argument of 9 works like
  // 1.
  const struct {
    const char* name;
    void (*reshape)(Mesh*);
    Triple low, high, high_normal, size;
  } cases[] = {
      {"scale", [](Mesh* m) { ScaleMesh(m, 2, 3, 4); }, {-2, -3, -4}, {2, 3, 4}, {1, 0, 0}, {4, 6, 8}},
      {"move", [](Mesh* m) { PositionMesh(m, 1, 2, 5); }, {0, 1, 4}, {2, 3, 6}, {1, 0, 0}, {2, 2, 2}},
      {"yaw", [](Mesh* m) { RotateMesh(m, 0, 90, 0); }, {1, -1, -1}, {-1, 1, 1}, {0, 0, 1}, {2, 2, 2}},
      {"fit", [](Mesh* m) { FitMesh(m, 1, 2, 3, 1, 4, 6, 0); }, {1, 2, 3}, {2, 6, 9}, {2, 0, 0}, {1, 4, 6}},
      {"fit x", [](Mesh* m) { FitMesh(m, 0, 0, 0, 1, 3, 5, 1); }, {0, 1, 2}, {1, 2, 3}, {2, 0, 0}, {1, 1, 1}},
      {"fit y", [](Mesh* m) { FitMesh(m, 0, 0, 0, 3, 1, 5, 9); }, {1, 0, 2}, {2, 1, 3}, {2, 0, 0}, {1, 1, 1}},
      {"fit z",
       [](Mesh* m) { FitMesh(m, 0, 0, 0, 3, 5, 1, 1); },
       {1, 2, 0},
       {2, 3, 1},
       {2, 0, 0},
       {1, 1, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh* cube = CreateCube(nullptr);
    // Has the size worked out before the change, so that an outdated box would be noticed
    // afterwards.
    MeshWidth(cube);
    c.reshape(cube);
    EXPECT_TRUE(IsNear(PositionOf(GetSurface(cube, 1), kLowCorner), c.low));
    EXPECT_TRUE(IsNear(PositionOf(GetSurface(cube, 1), kHighCorner), c.high));
    EXPECT_TRUE(IsNear(NormalOf(GetSurface(cube, 1), kHighCorner), c.high_normal));
    EXPECT_TRUE(IsNear(SizeOf(cube), c.size));
  }
}

TEST_F(MeshOperationsTest, RotateMeshTurnsAsRotateEntityDoes) {
  Mesh* cube = CreateCube(nullptr);
  RotateMesh(cube, 20, 50, -70);
  RotateEntity(cube, 20, 50, -70, 0);
  // TFormPoint uses the entity's rotation and not the vertices, so it gives an independent answer
  // for where the corner should be.
  TFormPoint(1, 1, 1, cube, nullptr);
  EXPECT_TRUE(IsNear(PositionOf(GetSurface(cube, 1), kHighCorner), {TFormedX(), TFormedY(), TFormedZ()}));
}

TEST_F(MeshOperationsTest, AFlatMeshIsFittedWithoutDividingByZero) {
  Mesh* quad = CreateQuad(nullptr);
  FitMesh(quad, 0, 0, 3, 4, 4, 2, 0);
  // With no depth to scale, z simply goes to the near side of the target box, at 3.
  EXPECT_TRUE(IsNear(PositionOf(GetSurface(quad, 1), 2), {4, 4, 3}));

  quad = CreateQuad(nullptr);
  FitMesh(quad, 0, 0, 3, 4, 4, 2, 1);
  // A uniform fit takes its factor from x and y, 4 / 2 = 2, and centres the flat mesh in depth: 3
  // + 2 / 2 = 4.
  EXPECT_TRUE(IsNear(PositionOf(GetSurface(quad, 1), 2), {4, 4, 4}));
  EXPECT_LT(VertexNZ(GetSurface(quad, 1), 2), 0);
}

TEST_F(MeshOperationsTest, FlipMeshTurnsTrianglesAndNormalsRound) {
  Mesh* card = Card();
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
  FlipMesh(card);
  // Reversing the corner order turns the triangle's face round. The card now shows its back, which
  // is not drawn, so the centre is black.
  EXPECT_EQ(CornersOf(GetSurface(card, 1), 1), (Corners{3, 2, 0}));
  EXPECT_TRUE(IsNear(NormalOf(GetSurface(card, 1), 0), {0, 0, 1}));
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
}

TEST_F(MeshOperationsTest, MeshColoursReachEverySurfaceOneChannelAtATime) {
  Mesh* cone = CreateCone(4, 1, nullptr);
  Surface* base = GetSurface(cone, 2);
  const auto color = [&] {
    return std::array{VertexRed(base, 3), VertexGreen(base, 3), VertexBlue(base, 3), VertexAlpha(base, 3)};
  };
  MeshColor(cone, 0.1f, 0.2f, 0.3f, 0.4f);
  std::array expected{0.1f, 0.2f, 0.3f, 0.4f};
  int channel = 0;
  for (auto set_channel : {MeshRed, MeshGreen, MeshBlue, MeshAlpha}) {
    // A null mesh has to be ignored, so the colours compared below must not come from this call.
    set_channel(nullptr, 1);
    // One channel of the expected colour is overwritten in each round and the others are kept, so
    // a setter that touches a neighbour fails.
    set_channel(cone, expected[channel++] = 0.9f);
    EXPECT_EQ(color(), expected);
  }

  MeshColor(nullptr, 1, 1, 1, 1);
  MeshUpdateNormals(nullptr);
  UpdateNormals(nullptr);
  // The camera is an entity but no mesh, and has to be passed over like null.
  UpdateNormals(camera);
}

TEST_F(MeshOperationsTest, AddMeshCarriesVertexDataAndRenumbersTriangles) {
  Mesh* cube = CreateCube(nullptr);
  MeshColor(cube, 0.1f, 0.2f, 0.3f, 0.4f);
  // AddMesh works on local vertices, so this position must not show up in the sum.
  PositionEntity(cube, 9, 9, 9, 0);
  // An empty surface must add nothing to the sum.
  CreateSurface(cube, nullptr);
  Mesh* sum = CreateMesh(nullptr);
  // Reading the width of the empty mesh first makes the later 2 prove that AddMesh renews the
  // size.
  EXPECT_EQ(MeshWidth(sum), -2e9f);

  AddMesh(cube, sum);
  EXPECT_EQ(GeometryOf(sum), GeometryOf(cube));
  EXPECT_EQ(MeshWidth(sum), 2);

  AddMesh(CreateQuad(nullptr), sum);
  ASSERT_EQ(CountSurfaces(sum), 1);
  // The cube brings 24 vertices and 12 triangles, so triangle 13 is the quad's second one, (0, 2,
  // 3) raised by 24.
  EXPECT_EQ(CornersOf(GetSurface(sum, 1), 13), (Corners{24, 26, 27}));
}

TEST_F(MeshOperationsTest, AddMeshKeepsSurfacesApartWhenTheirBrushesDiffer) {
  Mesh* sum = CreateQuad(nullptr);
  Brush* brush = CreateBrush(1, 1, 1);
  // The second addition must join the surface the first one made or found, so a changed brush
  // raises the count by exactly one.
  const auto surfaces_after_adding_twice = [&] {
    Mesh* quad = CreateQuad(nullptr);
    PaintMesh(quad, brush);
    AddMesh(quad, sum);
    AddMesh(quad, sum);
    return CountSurfaces(sum);
  };
  EXPECT_EQ(surfaces_after_adding_twice(), 1);
  // Brush changes pile up from here on; each result differs from the surfaces already present in
  // at least the property just set.
  BrushColor(brush, 1, 1, 0);
  EXPECT_EQ(surfaces_after_adding_twice(), 2);
  BrushAlpha(brush, 0.5f);
  EXPECT_EQ(surfaces_after_adding_twice(), 3);
  BrushShininess(brush, 1);
  EXPECT_EQ(surfaces_after_adding_twice(), 4);
  BrushBlend(brush, 1);
  EXPECT_EQ(surfaces_after_adding_twice(), 5);
  BrushFX(brush, kNoFog);
  EXPECT_EQ(surfaces_after_adding_twice(), 6);
  BrushTexture(brush, SolidTexture(kRed), 0, 7);
  EXPECT_EQ(surfaces_after_adding_twice(), 7);
  // Another texture of the same colour is still another texture: brushes compare texture objects,
  // not pixels.
  BrushTexture(brush, SolidTexture(kRed), 0, 7);
  EXPECT_EQ(surfaces_after_adding_twice(), 8);
  FreeBrush(brush);
}

TEST_F(MeshOperationsTest, AMeshAddedToItselfDoublesOnce) {
  // Both surfaces have the same brush, so the second is appended to the first after that has grown.
  Mesh* cone = CreateCone(4, 1, nullptr);
  Mesh* expected = CreateCone(4, 1, nullptr);
  // Must run before the cone is added to itself, since that changes the cone. A separate target
  // gives the result without reading a surface that is growing.
  AddMesh(cone, expected);
  AddMesh(cone, cone);
  EXPECT_EQ(GeometryOf(cone), GeometryOf(expected));
}

TEST_F(MeshOperationsTest, AddMeshStartsAnotherSurfaceRatherThanWrapVertexNumbers) {
  Mesh* sum = Card();
  Brush* brush = CreateBrush(1, 0, 0);
  PaintMesh(sum, brush);
  Surface* nearly_full = GetSurface(sum, 1);
  // Drops the triangles and keeps the vertices, so the card itself draws nothing and its surface
  // can be filled up.
  ClearSurface(nearly_full, 0, 1);
  while (CountVertices(nearly_full) < 65532) AddVertex(nearly_full, 0, 0, 0, 0, 0, 0);

  Mesh* half = CreateQuad(nullptr);
  PaintMesh(half, brush);
  FreeBrush(brush);
  HideEntity(half);
  FitMesh(half, -1, -1, 0, 1, 2, 1, 0);
  AddMesh(half, sum);
  // 65532 + 4 = 65536 vertices use the numbers 0 to 65535, so this quad just fits.
  EXPECT_EQ(CountSurfaces(sum), 1);

  FitMesh(half, 0, 0, 0, 1, 1, 1, 0);
  AddMesh(half, sum);
  AddMesh(half, sum);
  // Both further quads go into one new surface. The first half covers the left side and these the
  // upper right, which leaves the lower right black.
  EXPECT_EQ(CountSurfaces(sum), 2);
  EXPECT_EQ(CountVertices(nearly_full), 65536);
  EXPECT_TRUE(HasQuarters(Render(), {kRed, kRed, kRed, kBlack}));
}

TEST_F(MeshOperationsTest, AddMeshNeverJoinsABrokenTriangleToOtherVertices) {
  Mesh* broken = CreateQuad(nullptr);
  HideEntity(broken);
  ClearSurface(GetSurface(broken, 1), 0, 1);
  // These corners name vertices the quad does not have. Raised by the 4 vertices of the card and
  // cut to 16 bits, they would become 0, 1 and 2, a valid white triangle.
  AddTriangle(GetSurface(broken, 1), 65532, 65533, 65534);

  Mesh* sum = Card();
  ClearSurface(GetSurface(sum, 1), 0, 1);
  AddMesh(broken, sum);
  EXPECT_EQ(CountPixels(Render(), kWhite), 0);
}

}  // namespace
