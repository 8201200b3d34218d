/*
 * Writes .x files as text and checks the meshes that LoadMesh builds from them. Load puts the
 * usual header before the templates, while LoadFile writes the text as given so that a test can
 * choose its own header. The tests go from single faces through syntax variants, frames, normals
 * and materials to files that claim far more than they hold. Results are compared as counts,
 * vertex data or the colours of the four quarters of a rendered picture.
 */
#include "loaders/static_model_fixture.h"
#include "support/model_files/bytes.h"
#include "support/model_files/x_files.h"

namespace {

using namespace model_files;
using namespace model_files::x;

class XFileTest : public StaticModelTest {
 protected:
  Mesh* Load(const std::string& templates, Entity* parent = nullptr) {
    return LoadFile(File(templates), parent);
  }
  Mesh* LoadFile(const std::string& text, Entity* parent) {
    return LoadMesh(files.Write("model.x", text).c_str(), parent);
  }

  // Vertex 0 lies at x = 1, away from the origin, so the frame tests can read a frame's movement
  // and turn from that vertex alone.
  const Shape triangle{{{1, 0, 0}, {0, 0, 0}, {0, 1, 0}}, {}, {{0, 1, 2}}};
  // Built from triangle, so it must stay declared after it: members are initialised in order of
  // declaration.
  const std::string plain = MeshTemplate(triangle);
  /// One quad for each quarter of the view.
  const Shape quads{Sheet(2, 2).positions,
                    Sheet(2, 2).tex_coords,
                    {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}}};
  // Vectors multiply from the left, so x becomes y and y becomes -x: the point (1, 0, 0) moves to
  // (0, 1, 0).
  const std::string quarter_turn = FrameMatrix({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1});
};

TEST_F(XFileTest, AnotherHeaderGivesACubeOutsideTheParent) {
  Entity* parent = CreatePivot(nullptr);
  // An unsupported or absent header is not a failure: a cube comes back, and the parent gets no
  // child. A file that cannot be opened gives null instead.
  for (const std::string header : {"xof 0303txt 0032", "xof 0302bin 0032", ""}) {
    EXPECT_EQ(GeometryOf(LoadFile(header + plain, parent)), GeometryOf(CreateCube(nullptr))) << header;
  }
  EXPECT_EQ(LoadMesh(files.Path("absent.x").c_str(), parent), nullptr);
  EXPECT_EQ(CountChildren(parent), 0);

  // With the right header but no mesh, the result is an empty mesh, and this one does go under the
  // parent.
  EXPECT_EQ(CountsOf(Load("// nothing", parent)), Counts{});
  EXPECT_EQ(CountChildren(parent), 1);
}

TEST_F(XFileTest, ReadsFacesNormalsAndCoordinates) {
  Shape shape = Sheet(1, 1);
  shape.positions[3] = {1.5f, -2, 3};
  // Only the first and last faces count. The others have five corners, two corners, or an index
  // outside the four vertices. 65538 would turn into the valid index 2 if it were cut to 16 bits
  // before the check.
  shape.faces = {{0, 1, 3, 2}, {0, 1, 2, 3, 0}, {0, 1}, {0, 1, 4}, {0, -1, 2}, {0, 1, 65538}, {3, 2, 1}};
  Mesh* mesh = Load(MeshTemplate(shape, Normals({{0, 1, 0}, {0, 0, 2}})));
  ASSERT_EQ(CountsOf(mesh), (Counts{{4, 3}}));
  Surface* surface = GetSurface(mesh, 1);
  EXPECT_EQ(PositionOf(surface, 3), (Triple{1.5f, -2, 3}));
  EXPECT_EQ(CornersOf(surface, 0), (Corners{0, 1, 3}));
  // The quad 0, 1, 3, 2 splits into 0, 1, 3 and 0, 3, 2; the second is stored starting from
  // another corner, with the same winding.
  EXPECT_EQ(CornersOf(surface, 1), (Corners{3, 2, 0}));
  EXPECT_EQ(CornersOf(surface, 2), (Corners{3, 2, 1}));
  EXPECT_EQ(NormalOf(surface, 1), (Triple{0, 0, 2}));
  // Two normals were given for four vertices. Those beyond the list get zero, and the given ones
  // keep their length.
  EXPECT_EQ(NormalOf(surface, 2), (Triple{0, 0, 0}));
  EXPECT_EQ(TexCoordsOf(surface, 2, 0), (Triple{0, 1, 0}));
}

TEST_F(XFileTest, ExportersHabitsMakeNoDifference) {
  const std::string data = "3;1;0;0;,0;0;0;,0;1;0;;1;3;0,1,2;;";
  // Each text must give exactly one triangle. Braces in comments do not count, while # and //
  // inside quotes, or # within a name, start no comment. Meshes within unknown templates are
  // skipped, and missing closing braces are tolerated. Numbers that underflow or are not numbers
  // read as 0. A list ends at its declared count or where its entries stop, whichever comes first,
  // so neither a count of 2000000000 nor a surplus fourth vertex changes the result.
  const std::string habits[] = {
      "Mesh{" + data + "}",
      "MESH\tnamed\r\n{\r\n 3;\r\n 1; 0; 0;,\r\n 0; 0; 0;,\r\n 0; 1; 0; ;\r\n 1;\r\n 3; 0, 1, 2;;\r\n}\r\n",
      "\xEF\xBB\xBF/ a {\n# b {\rMesh { // 7; \"c\" {\n" + data + " # d }\n} // e {",
      "template Mesh { <3d82ab44-62da> DWORD n; array Vector v[n]; [...] } Header { 1;0;1; } Mesh {" + data +
          "}",
      "Note { \"http://a/#b\"; Mesh {" + data + "} } Mesh Box #2 {" + data + " Weights { 9;9;; } }",
      "Mesh { 3; 1.0e+0;0e0;0;, +0;0;1e-999;, 0;+10E-1;0.#IND;; 1; 3;0,1,2;; }",
      "Mesh { 3; 1,0,0;;, 0,0,0;;, 0,1,0;;; 1; 3;0;1;2;;; }",
      "}; Frame { { elsewhere } Mesh {" + data,
      "Mesh { 99999999999; 1;0;0;,0;0;0;,0;1;0;,5;; 2000000000; 3;0,1,2;; }",
      "Mesh { 3; 1;0;0;,0;0;0;,0;1;0;,5;5;5;; 1; 3;0,1,2;,3;2,1,0;; }",
  };
  Mesh* expected = Load(plain);
  ASSERT_EQ(CountsOf(expected), (Counts{{3, 1}}));
  for (const std::string& text : habits) EXPECT_EQ(GeometryOf(Load(text)), GeometryOf(expected)) << text;
}

TEST_F(XFileTest, EveryMeshIsBuiltOnceUnderTheFramesAroundIt) {
  const std::string up = Translation(0, 0, 5), right = Translation(2, 0, 0);
  // A frame's matrix moves its meshes even when it comes after them, and it does not reach sibling
  // frames. Nested matrices apply from the inside out: x = 1 moves to 3, and the quarter turn
  // makes that y = 3. For the frame named WORLD, its own matrix and mesh are ignored, and only the
  // frame inside it counts.
  const struct {
    const char* what;
    std::string templates;
    std::vector<Triple> first_vertices;
  } cases[] = {
      {"sibling meshes", Frame("a", plain + up + plain) + plain, {{1, 0, 5}, {1, 0, 5}, {1, 0, 0}}},
      {"sibling frames",
       Frame("a", up) + Frame("b", plain) + Frame("c", right + plain),
       {{1, 0, 0}, {3, 0, 0}}},
      {"nested frames", Frame("a", quarter_turn + Frame("b", right + plain) + plain), {{0, 3, 0}, {0, 1, 0}}},
      {"the world", Frame("WORLD", up + plain + Frame("a", right + plain)), {{3, 0, 0}}},
  };
  for (const auto& [what, templates, first_vertices] : cases) {
    std::vector<Triple> found;
    for (Surface* surface : SurfacesOf(Load(templates))) found.push_back(PositionOf(surface, 0));
    EXPECT_EQ(found, first_vertices) << what;
  }
}

TEST_F(XFileTest, NormalsTurnWithTheFrames) {
  const std::string mesh = MeshTemplate(triangle, Normals({{0.6f, 0.8f, 0}}) + MaterialList(1, {0}, ""));
  const auto normal_under = [&](const std::string& matrix) {
    return NormalOf(GetSurface(Load(Frame("a", matrix + mesh)), 1), 0);
  };
  EXPECT_TRUE(IsNear(normal_under(quarter_turn), {-0.8f, 0.6f, 0}));
  // Normals are divided by the scale, not multiplied: 0.6 / 9 and 0.8 / 16 are in the ratio 4 to
  // 3, which normalises to 0.8 and 0.6.
  EXPECT_TRUE(IsNear(normal_under(FrameMatrix({9, 0, 0, 0, 0, 16})), {0.8f, 0.6f, 0}));
  // An all-zero matrix has no inverse, so the normal stays as it was.
  EXPECT_TRUE(IsNear(normal_under(FrameMatrix({0})), {0.6f, 0.8f, 0}));
}

TEST_F(XFileTest, AMeshWithoutNormalsIsSmoothedAcrossItsMaterialsAndSmoothsThoseBeforeIt) {
  // The faces share the edge from vertex 0 to 1 and point along -z and -x. Their average is the
  // expected -0.70711 in both, although the two materials put them in separate surfaces.
  const Shape fold{{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {}, {{0, 1, 2}, {0, 3, 1}}};
  const std::string with_normals = MeshTemplate(triangle, Normals({{0, 1, 0}}));
  Mesh* mesh = Load(with_normals + MeshTemplate(fold, MaterialList(2, {0, 1}, "")) + with_normals);
  ASSERT_EQ(CountSurfaces(mesh), 4);
  // The first mesh was given (0, 1, 0) but ends with its face normal, because smoothing the second
  // covers what was built so far. The third comes later and keeps its own.
  EXPECT_TRUE(IsNear(NormalOf(GetSurface(mesh, 1), 0), {0, 0, -1}));
  EXPECT_TRUE(IsNear(NormalOf(GetSurface(mesh, 2), 0), {-0.70711f, 0, -0.70711f}));
  EXPECT_TRUE(IsNear(NormalOf(GetSurface(mesh, 4), 0), {0, 1, 0}));
}

TEST_F(XFileTest, MaterialsByReference) {
  const std::string before = MaterialTemplate("Red", {0, 0, 1, 1}) + MaterialTemplate("Green", {0, 1, 0, 1});
  const std::string list = MaterialList(5, {1, 0, 2, 7}, "{Green}{ Red }\n{red}");
  // The later "Red" wins over the blue one defined first, even though it follows the mesh. "{red}"
  // matches neither, as case matters, and stays white.
  Mesh* mesh = Load(before + Frame("a", MeshTemplate(quads, list) + MaterialTemplate("Red", {1, 0, 0, 1})));
  // The face with material 7, outside the list of five, stays in the first surface with all nine
  // vertices. The other quads get six vertices each, and the two unused materials give empty
  // surfaces.
  EXPECT_EQ(CountsOf(mesh), (Counts{{9, 2}, {6, 2}, {6, 2}, {6, 2}, {0, 0}, {0, 0}}));
  EXPECT_TRUE(HasQuarters(PictureOf(mesh), {kRed, kGreen, kWhite, kWhite}));
}

TEST_F(XFileTest, MaterialsInsideTheMeshWithAlphaAndTexture) {
  SaveImage("four#.png", Cells(2, 16, {kRed, kGreen, kBlue, kYellow}));
  // The folder in the texture's name does not exist here, so the image has to be found by its file
  // name alone, # included.
  const std::string materials = MaterialTemplate("", {1, 1, 1, 0.5f}) +
                                MaterialTemplate("Material #2", {1, 1, 1, 1}, "C:\\\\maps//four#.png");
  Mesh* mesh = Load(MeshTemplate(quads, MaterialList(2, {1, 1, 1, 0}, ";" + materials)));
  EXPECT_EQ(CountsOf(mesh), (Counts{{6, 2}, {18, 6}}));
  EXPECT_TRUE(HasQuarters(PictureOf(mesh), {kRed, kGreen, kBlue, kGrey}));
}

TEST_F(XFileTest, AMeshMayHaveMoreVerticesThanASurface) {
  Shape shape = triangle;
  shape.positions.resize(70000, {7, 8, 9});
  // The list below covers only the first face, so the second goes to a surface of its own, which
  // comes first. Each surface takes just the three vertices it uses, not all 70000.
  shape.faces = {{0, 1, 69999}, {69998, 1, 2}};
  Mesh* mesh = Load(MeshTemplate(shape, MaterialList(1, {0}, "")));
  ASSERT_EQ(CountsOf(mesh), (Counts{{3, 1}, {3, 1}}));
  EXPECT_EQ(PositionOf(GetSurface(mesh, 1), 0), (Triple{7, 8, 9}));
  EXPECT_EQ(PositionOf(GetSurface(mesh, 2), 2), (Triple{7, 8, 9}));
}

TEST_F(XFileTest, HostileFilesCostLittle) {
  Entity* parent = CreatePivot(nullptr);
  EXPECT_EQ(Load(Repeated("Frame{", 200000), parent), nullptr);
  EXPECT_EQ(CountChildren(parent), 0);
  // Depth is what gets refused: 99 open frames still load, and so do 200000 templates side by
  // side.
  EXPECT_EQ(CountSurfaces(Load(Repeated("Frame{", 99) + plain)), 1);
  EXPECT_EQ(CountSurfaces(Load(Repeated("A{}", 200000) + plain + Repeated("{", 200000))), 1);

  // The list claims two billion materials and the face uses the last of them. The surfaces made
  // must follow what the file really holds, not that claim.
  const auto surfaces_for = [&](const std::string& entries) {
    return CountSurfaces(Load(MeshTemplate(triangle, MaterialList(2000000000, {1999999999}, entries))));
  };
  EXPECT_LT(surfaces_for(""), 100);
  EXPECT_LT(surfaces_for(Repeated("{}", 100000)), 20000);
}

}  // namespace
