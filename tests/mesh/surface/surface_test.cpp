/*
 * Edits surfaces vertex by vertex and triangle by triangle, then checks the stored numbers or the
 * next picture. The first tests read values back: defaults, index width, clearing, texture
 * coordinates and normals. The later ones render between edits, so data already used for one frame
 * has to be refreshed for the next.
 */
#include "support/mesh_reading.h"
#include "support/stage_fixture.h"

namespace {

using SurfaceTest = StageTest;

Surface* EmptySurface() { return CreateSurface(CreateMesh(nullptr), nullptr); }

TEST_F(SurfaceTest, ANewVertexIsWhiteAndKeepsWhatItIsGiven) {
  Mesh* mesh = CreateMesh(nullptr);
  Surface* surface = CreateSurface(mesh, nullptr);
  // AddVertex returns the index of the new vertex, from 0, whereas AddTriangle returns the number
  // of triangles so far. The third coordinates 9 and 99 given here read back as 0.
  EXPECT_EQ(AddVertex(surface, 1, 2, 3, 0.5f, 0.25f, 9), 0);
  EXPECT_EQ(AddVertex(surface, 0, 0, 0, 0, 0, 0), 1);
  VertexCoords(surface, 1, 4, 5, 6);
  VertexNormal(surface, 1, 7, 8, 9);
  VertexTexCoords(surface, 1, 10, 11, 99, 0);
  VertexTexCoords(surface, 1, 12, 13, 99, 1);
  VertexColor(surface, 1, 14, 15, 16, 17);

  // clang-format off
  EXPECT_EQ(GeometryOf(mesh), (std::vector<float>{
      // position  normal     set 0            set 1        colour
      1, 2, 3,     0, 0, 0,   0.5f, 0.25f, 0,  0, 0, 0,     1, 1, 1, 1,
      4, 5, 6,     7, 8, 9,   10, 11, 0,       12, 13, 0,   14, 15, 16, 17}));
  // clang-format on
}

TEST_F(SurfaceTest, TrianglesKeepTheirCornerOrderInSixteenBits) {
  Surface* surface = EmptySurface();
  EXPECT_EQ(AddTriangle(surface, 0, 1, 2), 1);
  // Indices wrap at 65536, so 65537 is stored as 1, while 65535 still fits.
  EXPECT_EQ(AddTriangle(surface, 65537, 65535, 2), 2);
  EXPECT_EQ(CornersOf(surface, 0), (Corners{0, 1, 2}));
  EXPECT_EQ(CornersOf(surface, 1), (Corners{1, 65535, 2}));
}

TEST_F(SurfaceTest, ClearSurfaceActsOnFlagsOfExactlyOne) {
  const struct {
    int clear_vertices, clear_triangles, vertices, triangles;
  } cases[] = {{1, 0, 0, 2}, {0, 1, 4, 0}, {1, 1, 0, 0}, {2, -1, 4, 2}};
  // A quad has 4 vertices and 2 triangles. Clearing the vertices alone keeps the triangles, and 2
  // or -1 clear nothing.
  for (const auto& c : cases) {
    Surface* surface = GetSurface(CreateQuad(nullptr), 1);
    ClearSurface(surface, c.clear_vertices, c.clear_triangles);
    EXPECT_EQ(CountVertices(surface), c.vertices);
    EXPECT_EQ(CountTriangles(surface), c.triangles);
  }
}

TEST_F(SurfaceTest, UpdateTexCoordsSpansTheBoxAndGivesZeroAlongAFlatAxis) {
  Surface* cube = GetSurface(CreateCube(nullptr), 1);
  UpdateTexCoords(cube);
  // A coordinate is the vertex's place between the lowest and highest position on its axis, from 0
  // to 1. It goes to the second set, which 2 and -1 select as well; set 0 keeps its values.
  EXPECT_TRUE(IsNear(TexCoordsOf(cube, 1, 2), {0, 1, 0}));
  EXPECT_TRUE(IsNear(TexCoordsOf(cube, 19, -1), {1, 0, 1}));
  EXPECT_TRUE(IsNear(TexCoordsOf(cube, 19, 0), {1, 1, 0}));

  Surface* quad = GetSurface(CreateQuad(nullptr), 1);
  UpdateTexCoords(quad);
  // The quad has no depth, so its third coordinate is 0 instead of the result of a division by
  // zero.
  EXPECT_TRUE(IsNear(TexCoordsOf(quad, 2, 2), {1, 1, 0}));
  UpdateTexCoords(nullptr);
}

TEST_F(SurfaceTest, ThirdCoordinatesAreSafeBeforeUpdateTexCoordsAndAfterMoreVertices) {
  Surface* surface = GetSurface(CreateCube(nullptr), 1);
  EXPECT_EQ(VertexW(surface, 23, 2), 0);
  VertexTexCoords(surface, 23, 5, 6, 7, 2);
  // The new vertex comes after third coordinates are in use, so it needs one of its own, which
  // starts at 0.
  const int added = AddVertex(surface, 0, 0, 0, 1, 1, 1);

  EXPECT_TRUE(IsNear(TexCoordsOf(surface, 23, 2), {5, 6, 7}));
  EXPECT_TRUE(IsNear(TexCoordsOf(surface, added, 2), {0, 0, 0}));
  EXPECT_TRUE(IsNear(TexCoordsOf(surface, 19, 1), {1, 1, 0}));
}

TEST_F(SurfaceTest, NormalsAreTheUnweightedMeanOfTheFacesAtAPosition) {
  Mesh* mesh = CreateMesh(nullptr);
  Surface* surface = CreateSurface(mesh, nullptr);
  // A large wall and a small floor, which meet near the origin through different vertices.
  const Triple corners[] = {{0, 0, 0}, {0, 9, 0}, {9, 0, 0}, {5e-7f, 0, -5e-7f}, {1, 0, -1}, {-1, 0, -1}};
  for (const Triple& at : corners) AddVertex(surface, at[0], at[1], at[2], 0, 0, 0);
  AddTriangle(surface, 0, 1, 2);
  AddTriangle(surface, 3, 4, 5);

  UpdateNormals(mesh);
  EXPECT_TRUE(IsNear(NormalOf(surface, 1), {0, 0, -1}));
  EXPECT_TRUE(IsNear(NormalOf(surface, 4), {0, 1, 0}));
  // The wall faces (0, 0, -1) and the floor (0, 1, 0). Their plain mean points halfway between,
  // although the wall has 40 times the area.
  EXPECT_TRUE(IsNear(NormalOf(surface, 0), {0, 0.707107f, -0.707107f}));
  EXPECT_EQ(NormalOf(surface, 3), NormalOf(surface, 0));

  // Vertices 5e-7 apart on an axis counted as one position, but at 1e-5 they are separate, which
  // leaves vertex 0 with the wall alone.
  VertexCoords(surface, 3, 1e-5f, 0, 0);
  MeshUpdateNormals(mesh);
  EXPECT_TRUE(IsNear(NormalOf(surface, 0), {0, 0, -1}));
}

TEST_F(SurfaceTest, BrokenTrianglesAndUnusedVerticesSpoilNoNormal) {
  Mesh* quad = CreateQuad(nullptr);
  Surface* surface = GetSurface(quad, 1);
  const int unused = AddVertex(surface, 5, 5, 5, 0, 0, 0);
  VertexNormal(surface, unused, 1, 0, 0);
  // One triangle has no area and the other names a vertex that does not exist. Neither may turn
  // the normals of the sound faces into rubbish.
  AddTriangle(surface, 0, 0, 1);
  AddTriangle(surface, 0, 1, 60000);

  UpdateNormals(quad);
  EXPECT_TRUE(IsNear(NormalOf(surface, 0), {0, 0, -1}));
  EXPECT_TRUE(IsNear(NormalOf(surface, unused), {0, 0, 0}));
}

TEST_F(SurfaceTest, EveryKindOfEditShowsInTheNextFrame) {
  Mesh* card = Card();
  Surface* surface = GetSurface(card, 1);
  EntityFX(card, kVertexColors, 0);
  AmbientLight(0, 0, 0);
  CreateLight(1, nullptr);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));

  for (int i = 0; i < 4; ++i) VertexColor(surface, i, 1, 1, 0, 1);
  EXPECT_TRUE(IsColor(RenderCentre(), kYellow));

  EntityTexture(card, FourColorTexture(), 0, 0, 0);
  Render();
  for (int i = 0; i < 4; ++i) VertexTexCoords(surface, i, 0.75f, 0.25f, 0, 0);
  EXPECT_TRUE(HasQuarters(Render(), {kGreen, kGreen, kGreen, kGreen}));

  // The normal is 60 degrees off the light, so half of the green remains. Scaling the card by 5
  // must not change that, which requires normals of unit length after the transform.
  for (int i = 0; i < 4; ++i) VertexNormal(surface, i, 0.8660254f, 0, -0.5f);
  ScaleEntity(card, 5, 5, 5, 0);
  const Pixel dim{0, 128, 0};
  EXPECT_TRUE(IsColor(RenderCentre(), dim));

  // Pulling the right-hand corners to x = 0 leaves the card on the left half of the picture.
  VertexCoords(surface, 2, 0, 1, 0);
  VertexCoords(surface, 3, 0, -1, 0);
  EXPECT_TRUE(HasQuarters(Render(), {dim, kBlack, dim, kBlack}));

  ClearSurface(surface, 0, 1);
  EXPECT_EQ(CountPixels(Render(), kBlack), kWidth * kHeight);
  AddTriangle(surface, 0, 1, 2);
  AddTriangle(surface, 0, 2, 3);
  EXPECT_TRUE(HasQuarters(Render(), {dim, kBlack, dim, kBlack}));
}

TEST_F(SurfaceTest, ATriangleIsDrawnOnlyWhileAllItsVerticesExist) {
  Surface* surface = GetSurface(Card(), 1);
  ClearSurface(surface, 0, 1);
  // Vertex 4 is still to come. The triangle is counted but skipped, so only the upper left half
  // shows until AddVertex supplies the missing corner.
  AddTriangle(surface, 0, 2, 4);
  AddTriangle(surface, 0, 1, 2);
  Picture picture = Render();
  EXPECT_TRUE(IsColor(picture.At(10, 10), kWhite));
  EXPECT_TRUE(IsColor(picture.At(118, 118), kBlack));
  EXPECT_EQ(CountTriangles(surface), 2);

  AddVertex(surface, 1, -1, 0, 0, 0, 0);
  EXPECT_EQ(CountPixels(Render(), kWhite), kWidth * kHeight);

  ClearSurface(surface, 1, 0);
  EXPECT_EQ(CountPixels(Render(), kBlack), kWidth * kHeight);
}

TEST_F(SurfaceTest, ALayerFollowsTheSecondSetAlsoOnceItHasThreeCoordinates) {
  Mesh* card = Card();
  Surface* surface = GetSurface(card, 1);
  Texture* texture = FourColorTexture();
  TextureCoords(texture, 1);
  EntityTexture(card, texture, 0, 0, 0);
  // This point lies in the lower left quarter of the image, which is blue. The first set would
  // show all four colours.
  for (int i = 0; i < 4; ++i) VertexTexCoords(surface, i, 0.25f, 0.75f, 0, 1);
  EXPECT_TRUE(HasQuarters(Render(), {kBlue, kBlue, kBlue, kBlue}));

  // v now grows with y, which turns the image upside down.
  UpdateTexCoords(surface);
  EXPECT_TRUE(HasQuarters(Render(), {kBlue, kYellow, kRed, kGreen}));
}

}  // namespace
