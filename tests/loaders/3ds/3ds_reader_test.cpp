/*
 * Tests the 3DS loader by writing generated files to a temporary folder and reading back the mesh
 * that comes out. Load wraps a list of chunks into a whole file, while LoadFile takes the bytes as
 * they are, for files without the usual frame. Checks go by the vertex and triangle counts of each
 * surface, or by a rendered picture for colours and textures.
 */
#include <cmath>
#include <numeric>

#include "loaders/static_model_fixture.h"
#include "support/model_files/3ds_files.h"

namespace {

using namespace model_files;
using namespace model_files::three_ds;

class ThreeDsTest : public StaticModelTest {
 protected:
  Mesh* Load(const std::string& chunks) { return LoadFile(File(chunks)); }
  Mesh* LoadFile(const std::string& bytes) {
    return LoadMesh(files.Write("model.3ds", bytes).c_str(), nullptr);
  }

  /// A square that fills the view, all of it in the material.
  Picture PaintedWith(const std::string& contents) {
    Shape square = Sheet(2, 2);
    // The loader negates v, so negating it here first brings the picture upright: 0.5 is written
    // as -0.5 and read back as 0.5.
    for (auto& uv : square.tex_coords) uv[1] = -uv[1];
    const std::string all = Group("paint", {0, 1, 2, 3, 4, 5, 6, 7});
    return PictureOf(Load(MaterialBlock("paint", contents) +
                          Object(Vertices(square) + TexCoords(square) + Faces(square, all))));
  }

  const Shape triangle{{{0, 0, 3}, {0, 1, 3}, {2, 0, 3}}, {{0.25f, 0.75f}}, {{0, 1, 2}}};
  const Shape sheet = Sheet(2, 2);
  const std::string red_and_green =
      MaterialBlock("red", ByteColor(255, 0, 0)) + MaterialBlock("green", ByteColor(0, 255, 0));
};

TEST_F(ThreeDsTest, BothCommandsGiveOneMeshWithTheFilesGeometry) {
  // An unknown chunk is skipped with everything inside it. If its vertex list were read, the mesh
  // would not have just 3 vertices.
  const std::string unknown = Chunk(0x4160, Vertices(sheet));
  const std::string path = files.Write(
      "model.3ds", File(Object(Vertices(triangle) + unknown + TexCoords(triangle) + Faces(triangle))));
  for (const auto load : {LoadMesh, LoadAnimMesh}) {
    Entity* parent = CreatePivot(nullptr);
    Mesh* mesh = load(path.c_str(), parent);
    EXPECT_EQ(CountChildren(parent), 1);
    ASSERT_EQ(CountsOf(mesh), (Counts{{3, 1}}));
    Surface* surface = GetSurface(mesh, 1);
    EXPECT_EQ(PositionOf(surface, 2), (Triple{2, 0, 3}));
    EXPECT_EQ(CornersOf(surface, 0), (Corners{0, 1, 2}));
    EXPECT_TRUE(IsNear(NormalOf(surface, 1), {0, 0, -1}));
    for (const int set : {0, 1}) EXPECT_EQ(TexCoordsOf(surface, 0, set), (Triple{0.25f, -0.75f, 0}));
  }
}

TEST_F(ThreeDsTest, RefusesAWrongMainChunk) {
  const std::string good = SheetModel(1, 1);
  Entity* parent = CreatePivot(nullptr);
  // One byte too many, one too few, and a wrong first byte: the size in the main chunk has to
  // equal the size of the file.
  for (const std::string& bytes : {good + '\0', good.substr(0, good.size() - 1), 'N' + good.substr(1)}) {
    EXPECT_EQ(LoadMesh(files.Write("bad.3ds", bytes).c_str(), parent), nullptr);
  }
  EXPECT_EQ(LoadMesh(files.Path("absent.3ds").c_str(), parent), nullptr);
  EXPECT_EQ(CountChildren(parent), 0);
}

TEST_F(ThreeDsTest, GroupsTakeTheirFacesOutOfTheBaseSurface) {
  // The second material called red is blue; the picture below shows that the first one counts.
  const std::string materials = red_and_green + MaterialBlock("red", ByteColor(0, 0, 255));
  // Of the sheet's 8 faces, green takes 2 and red takes 2. Faces 2 and 3 stay in the base surface
  // because their material is absent, and face 99 does not exist, so the base keeps 4.
  const std::string groups = Group("green", {6, 7}) + Group("absent", {2, 3}) + Group("red", {1, 0, 99});
  // Some exporters write the coordinates last.
  Mesh* mesh = Load(materials + Object(Vertices(sheet) + Faces(sheet, groups) + TexCoords(sheet)));
  ASSERT_EQ(CountsOf(mesh), (Counts{{9, 4}, {6, 2}, {6, 2}}));
  EXPECT_EQ(CornersOf(GetSurface(mesh, 1), 0), (Corners{1, 2, 5}));
  Surface* red = GetSurface(mesh, 3);
  EXPECT_EQ(PositionOf(red, 0), (Triple{0, 0, 0}));
  EXPECT_EQ(TexCoordsOf(red, 0, 0), (Triple{0.5f, -0.5f, 0}));
  EXPECT_TRUE(IsNear(NormalOf(red, 5), {0, 0, -1}));
  EXPECT_TRUE(HasQuarters(PictureOf(mesh), {kRed, kWhite, kWhite, kGreen}));
}

TEST_F(ThreeDsTest, SurfacesOfOddAndDamagedFiles) {
  const std::string plain = Object(Vertices(triangle) + Faces(triangle));
  const auto grouped = [&](const Shape& shape, const std::string& groups) {
    return Object(Vertices(shape) + Faces(shape, groups));
  };
  Shape broken = triangle;
  // The triangle has no vertex 3, so faces 0 and 2 are broken and only face 1 can give a triangle.
  broken.faces = {{0, 1, 3}, {0, 1, 2}, {3, 1, 0}};
  // A face listed again is added again, so {0, 0} gives 6 vertices and 2 triangles. A chunk with
  // an impossible size ends the reading, and the object after it is lost. In the last case 30
  // bytes hold two whole vertices of 12 bytes, whatever the count says.
  const struct {
    const char* what;
    std::string chunks;
    Counts expected;
  } cases[] = {
      {"an emptied base surface goes", grouped(triangle, Group("red", {0})) + plain, {{3, 1}, {3, 1}}},
      {"a face in two groups", grouped(triangle, Group("red", {0}) + Group("red", {0, 0})), {{3, 1}, {6, 2}}},
      {"a group without faces", grouped(triangle, Group("red", {})), {{3, 1}, {0, 0}}},
      {"an object without lists", Object(""), {{0, 0}}},
      {"lists outside an object", Vertices(sheet) + Faces(sheet, Group("red", {0})) + plain, {{3, 1}}},
      {"a broken face keeps its number", grouped(broken, Group("red", {0, 1})), {{3, 1}}},
      {"more coordinates than vertices", Object(Vertices(triangle) + TexCoords(sheet)), {{3, 0}}},
      {"a chunk smaller than its header", plain + Bytes(std::uint16_t{0x1234}, 5) + plain, {{3, 1}}},
      {"a chunk larger than the file", plain + Bytes(std::uint16_t{0x1234}, -1) + plain, {{3, 1}}},
      {"a count larger than the file", Object(Chunk(0x4110, "\xFF\xFF" + std::string(30, 0))), {{2, 0}}},
  };
  for (const auto& [what, chunks, expected] : cases) {
    EXPECT_EQ(CountsOf(Load(red_and_green + chunks)), expected) << what;
  }
  EXPECT_EQ(CountsOf(LoadFile(Chunk(0x4D4D, plain))), Counts{}) << "no editor chunk";
}

TEST_F(ThreeDsTest, DiffuseColours) {
  // Floats are clamped and then cut off: 0.5 * 255 = 127.5 gives 127, 1.5 gives 255, and -0.5 and
  // NAN give 0. Of the two colours in the fourth case the first is used, and one of unknown kind
  // leaves the material white.
  const std::pair<std::string, Pixel> cases[] = {
      {ByteColor(255, 128, 0), {255, 128, 0}},
      {FloatColor(1, 0.5f, 0), {255, 127, 0}},
      {FloatColor(1.5f, -0.5f, NAN), kRed},
      {Chunk(0xA020, Chunk(0x0012, "\1\2\3") + Chunk(0x0011, "\7\7\7")), {1, 2, 3}},
      {Chunk(0xA020, Chunk(0x0099, "\1\2\3")), kWhite},
  };
  for (const auto& [contents, expected] : cases)
    EXPECT_TRUE(IsColor(PaintedWith(contents).At(9, 9), expected, 0));
}

TEST_F(ThreeDsTest, MapsAreFoundBesideTheModelAndTakeTheSettingsThatFollowTheirName) {
  SaveImage("four.png", Cells(2, 16, {kRed, kGreen, kBlue, kYellow}));
  const auto setting = [](std::uint16_t id, float value) { return Chunk(id, Bytes(value)); };
  // Half a texture swaps the columns (u) or the rows (v). The third argument of Map puts settings
  // before the name, where they have no effect; the fourth puts them after it.
  const std::string u_offset = setting(0xA358, 0.5f), v_offset = setting(0xA35A, 0.5f);
  EXPECT_TRUE(HasQuarters(PaintedWith(Map(0, "C:\\maps\\four.png", u_offset)), kFourColors));
  EXPECT_TRUE(HasQuarters(PaintedWith(Map(0, "four.png", "", u_offset)), {kGreen, kRed, kYellow, kBlue}));
  // The texture is shared, so it still has that offset.
  EXPECT_TRUE(HasQuarters(PaintedWith(Map(0, "four.png", "", v_offset)), {kYellow, kBlue, kGreen, kRed}));
  EXPECT_TRUE(HasQuarters(PaintedWith(Map(0, "four.png", "", setting(0xA354, 0.5f))),
                          {kYellow, kYellow, kGreen, kGreen}));

  Mesh* mesh = Load(MaterialBlock("paint", Map(1, "four.png")) +
                    Object(Vertices(triangle) + Faces(triangle, Group("paint", {0}))));
  Brush* brush = GetSurfaceBrush(GetSurface(mesh, 1));
  EXPECT_EQ(GetBrushTexture(brush, 0), nullptr);
  EXPECT_EQ(GetBrushTexture(brush, 1), LoadTexture("four.png", kMasked));
  FreeBrush(brush);
}

TEST_F(ThreeDsTest, LongListsAreReadWholeAndAFullSurfaceGoesOnInAnother) {
  const Shape strip = Sheet(20000, 1);
  // One of the 40000 faces stays in the base surface. The other 39999 need 119997 corners: 65535
  // in the first red surface, which is 21845 whole triangles, and 54462 in the next.
  std::vector<int> faces(39999);
  std::iota(faces.begin(), faces.end(), 0);
  Mesh* mesh = Load(red_and_green + Object(Vertices(strip) + Faces(strip, Group("red", faces))));
  ASSERT_EQ(CountsOf(mesh), (Counts{{40002, 1}, {65535, 21845}, {54462, 18154}}));
  EXPECT_EQ(PositionOf(GetSurface(mesh, 3), 54461), (Triple{10000, -0.5f, 0}));
  // The second red surface begins at column 10922, x = 922, so moving x = 5000 to the middle shows
  // that surface.
  PositionMesh(mesh, -5000, 0, 0);
  EXPECT_TRUE(IsColor(PictureOf(mesh).At(kWidth / 2, kHeight / 2), kRed));
}

}  // namespace
