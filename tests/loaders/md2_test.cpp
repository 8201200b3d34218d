/*
 * Builds small MD2 files in memory and checks how their frames, normals and texture coordinates
 * come out of the loaders. A square that moves a known distance per frame lets the tests compare
 * playback, bounds and picking with simple sums. Load goes through LoadAnimMesh unless a test
 * passes LoadMesh, which gives a still mesh instead.
 */
#include <climits>

#include "support/mesh_reading.h"
#include "support/model_files/md2_files.h"
#include "support/pose_fixture.h"

namespace {

using namespace model_files::md2;

class Md2 : public PoseTest {
 protected:
  /// A square from -1 to 1 that moves 2 to the right in each frame.
  static Model MovingSquare(int frames) {
    Model model;
    model.triangles = {{{2, 1, 0}, {}}, {{3, 2, 0}, {}}};
    for (int frame = 0; frame < frames; ++frame) {
      // A position is the byte times the scale plus the offset. In frame 1, x runs from 0 * 0.01 +
      // 1 = 1 to 200 * 0.01 + 1 = 3, and y from -1 to 20 * 0.1 - 1 = 1.
      model.frames.push_back({{0.01f, 0.1f, 1},
                              {2.0f * frame - 1, -1, -3},
                              {{0, 0, 3, 0}, {0, 20, 3, 0}, {200, 20, 3, 0}, {200, 0, 3, 0}}});
    }
    return model;
  }

  Mesh* Load(const std::string& bytes, Mesh* (*load)(const char*, Entity*) = LoadAnimMesh) {
    return load(files.Write("model.md2", bytes).c_str(), nullptr);
  }
};

TEST_F(Md2, DecodesVerticesAndSkipsWhatNamesNothing) {
  Model model;
  model.tex_coords = {{64, 32}, {32, -16}};
  // The second and third triangles name vertices 3 and -1, which do not exist, so two remain. The
  // last one has texture coordinates only for vertex 0, as its indices 2 and -1 lie outside the
  // list of two.
  model.triangles = {{{0, 1, 2}, {1, 1, 1}}, {{0, 1, 3}, {}}, {{0, -1, 2}, {}}, {{2, 1, 0}, {2, -1, 0}}};
  model.frames = {{{0.5f, 0.25f, 2}, {1, 2, 3}, {{10, 20, 30, 0}, {0, 0, 0, 161}, {0, 0, 0, 162}}}};
  Mesh* mesh = Load(File(model));
  // A mesh with MD2 frames reports -1 surfaces, though GetSurface still hands out its first one.
  EXPECT_EQ(CountSurfaces(mesh), -1);
  EXPECT_EQ(AnimLength(mesh), 0);

  Surface* surface = GetSurface(mesh, 1);
  ASSERT_EQ(CountTriangles(surface), 2);
  EXPECT_EQ(CornersOf(surface, 0), (Corners{2, 1, 0}));
  // Vertex 0 is 10 * 0.5 + 1, 20 * 0.25 + 2 and 30 * 2 + 3. The corners above come out in reverse
  // order from the file's 0, 1, 2.
  EXPECT_TRUE(IsNear(PositionOf(surface, 0), {6, 7, 63}));
  EXPECT_TRUE(IsNear(NormalOf(surface, 0), {-0.525731f, 0, 0.850651f}));
  EXPECT_TRUE(IsNear(NormalOf(surface, 1), {-0.688191f, -0.587785f, -0.425325f}));
  // Normal 161 is the last in the table; 162 is past it and gives a zero normal.
  EXPECT_TRUE(IsNear(NormalOf(surface, 2), {0, 0, 0}));
  // The last triangle overrides the first at vertex 0 with the pair 64, 32. Vertex 2 keeps 32, -16
  // from the first, since the later index names nothing.
  EXPECT_TRUE(IsNear(TexCoordsOf(surface, 0, 0), {0.5f, 0.5f, 0}));
  EXPECT_TRUE(IsNear(TexCoordsOf(surface, 2, 0), {0.25f, -0.25f, 0}));
}

TEST_F(Md2, PlaysItsFramesInsideBoundsThatCoverThemAll) {
  Mesh* source = Load(File(MovingSquare(4)));
  EXPECT_TRUE(ShowsSquareAt(0, 0));
  Mesh* mesh = CopyEntity(source, nullptr);
  // The copy has to play on without the mesh it came from.
  FreeEntity(source);
  EXPECT_EQ(AnimLength(mesh), 3);
  // Over four frames the left edge starts at -1 and the right edge ends at 2 * 3 + 1 = 7, so the
  // width is 8.
  EXPECT_TRUE(IsNear(SizeOf(mesh), {8, 2, 0}));

  Animate(mesh, 1, 1, ExtractAnimSeq(mesh, 2, 3, 0), 3);
  UpdateWorld(1);
  EXPECT_TRUE(ShowsSquareAt(2, 0)) << "a first transition starts from the first frame";
  for (const float time : {0.5f, 2.25f, 3.0f}) {
    SetAnimTime(mesh, time, 0);
    EXPECT_TRUE(ShowsSquareAt(2 * time, 0));
  }
  // Clears the vertices but not the triangles, which then refer to nothing and must not be drawn.
  ClearSurface(GetSurface(mesh, 1), 1, 0);
  SetAnimTime(mesh, 1.5f, 0);
  EXPECT_EQ(CountPixels(Render(), kWhite), 0);
}

TEST_F(Md2, IsHitInItsFirstFrameWhicheverItShows) {
  Mesh* mesh = Load(File(MovingSquare(4)));
  EntityPickMode(mesh, 2);
  SetAnimTime(mesh, 2, 0);
  // At time 2 the square is drawn from x = 3 to 5, yet a ray at 4.5 misses and one at 0.5 hits,
  // because picking uses the first frame's -1 to 1.
  EXPECT_EQ(LinePick(4.5f, 0, -5, 0, 0, 10, 0), nullptr);
  EXPECT_EQ(LinePick(0.5f, 0, -5, 0, 0, 10, 0), mesh);
  EXPECT_EQ(PickedSurface(), GetSurface(mesh, 1));
}

TEST_F(Md2, LoadMeshGivesTheFirstFrameAsAnOrdinaryMesh) {
  Mesh* mesh = Load(File(MovingSquare(4)), LoadMesh);
  EXPECT_EQ(CountSurfaces(mesh), 1);
  EXPECT_EQ(AnimLength(mesh), 0);
  EXPECT_TRUE(IsNear(SizeOf(mesh), {2, 2, 0}));
  EXPECT_TRUE(ShowsSquareAt(0, 0));
}

TEST_F(Md2, OnlyTheHeaderFieldsInUseHaveToBeRight) {
  const std::string file = RipplingModel(6, 3);
  for (const Field field : {kMagic, kVersion, kVertices, kTexCoords, kTriangles, kFrames, kTexCoordsAt,
                            kTrianglesAt, kFramesAt}) {
    for (const int value : {-1, 1000, INT_MAX, INT_MIN})
      EXPECT_EQ(Load(WithField(file, field, value)), nullptr) << "field " << field << " = " << value;
  }
  EXPECT_EQ(Load(WithField(file, kFrames, 0)), nullptr);
  // The frame size and end offset may hold nonsense, so a reader must not start to depend on them.
  EXPECT_NE(Load(WithField(WithField(file, kFrameSize, -1), kEndAt, INT_MAX)), nullptr);
}

}  // namespace
