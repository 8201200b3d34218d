/*
 * Tests the B3D loader by writing generated files and reading back what LoadAnimMesh, LoadMesh and
 * LoadAnimSeq make of them. The first half covers geometry: how runs of triangles over one vertex
 * list turn into surfaces, and how much may be repeated for that. The rest covers nodes, textures,
 * bones and keys, mostly through a rendered square whose place shows the pose. Row and IdsOf work
 * as a pair, since x carries the vertex id through any renumbering.
 */
#include "support/allocation_count.h"
#include "support/mesh_reading.h"
#include "support/model_files/b3d_files.h"
#include "support/placement.h"
#include "support/pose_fixture.h"

namespace {

using namespace model_files;
using namespace model_files::b3d;

const std::string kSquare =
    Vertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}) + Triangles({{0, 1, 2}, {0, 2, 3}});

std::string Holding(float weight) { return BoneChunk({{0, weight}, {1, weight}, {2, weight}, {3, weight}}); }

/// Vertices whose x is their id.
std::string Row(int count) {
  std::vector<Point> positions;
  // y alternates between 0 and 1, so that three neighbours in the list never lie on one line.
  for (int id = 0; id < count; ++id) positions.push_back({1.0f * id, 1.0f * (id % 2), 0});
  return Vertices(positions);
}

/// A level that gives each of its 24 materials some triangles over one list. The lowest and the highest id
/// of a material lie kSpan apart.
constexpr int kSpan = 59'101, kTriangles = 50;
std::string LevelOverOneList() {
  std::string runs;
  for (int brush = 0; brush < 24; ++brush) {
    const int lowest = 37 * brush, highest = lowest + kSpan - 1;
    std::vector<std::array<int, 3>> triangles;
    for (int id = lowest; triangles.size() + 1 < kTriangles; id += 3)
      triangles.push_back({id, id + 1, id + 2});
    // The 50th triangle reaches the highest id, so the range is wide though few of its vertices
    // are used.
    triangles.push_back({highest, highest - 1, highest - 2});
    runs += Triangles(triangles, brush);
  }
  return Row(60'000) + runs;
}

std::vector<float> IdsOf(Surface* surface, int triangle) {
  std::vector<float> ids;
  for (const int vertex : CornersOf(surface, triangle)) ids.push_back(VertexX(surface, vertex));
  return ids;
}

// Writes the tree as nested brackets, each with the name and then the children; an unnamed entity
// without children is ().
std::string Outline(Entity* entity) {
  std::string children;
  for (int index = 1; index <= CountChildren(entity); ++index) children += Outline(GetChild(entity, index));
  return "(" + (EntityName(entity) + children) + ")";
}

class B3d : public PoseTest {
 protected:
  std::string Save(const std::string& chunks) { return files.Write("model.b3d", File(chunks)); }
  Mesh* Load(const std::string& chunks, Entity* parent = nullptr) {
    return LoadAnimMesh(Save(chunks).c_str(), parent);
  }
  Mesh* LoadOne(const std::string& contents) { return Load(Node("", MeshChunk(contents))); }
};

TEST_F(B3d, ReadsEveryPartOfAVertexAndSmoothsOnlyMissingNormals) {
  const std::string vertex = Bytes(Point{1, 2, 3}, Point{0, 0.6f, 0.8f}, 0.1f, 0.2f, 0.3f, 0.4f) +
                             Bytes(Rotation{1, 2, 3, 4}, Rotation{5, 6, 7, 8}, Rotation{9, 9, 9, 9});
  Surface* full =
      GetSurface(LoadOne(Chunk("VRTS", Bytes(3, 3, 4) + vertex + vertex) + Triangles({{1, 1, 1}})), 1);
  ASSERT_EQ(CountVertices(full), 1);
  EXPECT_TRUE(IsNear(PositionOf(full, 0), {1, 2, 3}));
  EXPECT_TRUE(IsNear(NormalOf(full, 0), {0, 0.6f, 0.8f}));
  EXPECT_TRUE(IsNear({VertexRed(full, 0), VertexBlue(full, 0), VertexAlpha(full, 0)}, {0.1f, 0.3f, 0.4f}));
  EXPECT_TRUE(IsNear(TexCoordsOf(full, 0, 0), {1, 2, 0}));
  EXPECT_TRUE(IsNear(TexCoordsOf(full, 0, 1), {5, 6, 0}));

  Surface* bare = GetSurface(LoadOne(kSquare), 1);
  EXPECT_TRUE(IsNear(NormalOf(bare, 2), {0, 0, -1}));
  EXPECT_EQ(VertexGreen(bare, 2), 1);
}

TEST_F(B3d, EachRunOfTrianglesIsASurfaceTrimmedToItsRange) {
  // The first two runs share brush 0 and join: their valid triangles use ids 2 to 6, so 5 vertices
  // stay, and {6, 4, 3} becomes {4, 2, 1}. Triangles that name 10 or -1 are dropped. The last run
  // has brush 0 again, but does not join across brush 1.
  Mesh* mesh =
      LoadOne(Row(10) + Triangles({{2, 3, 4}}, 0) + Triangles({{6, 4, 3}, {0, 1, 10}, {-1, 0, 1}}, 0) +
              Triangles({{9, 8, 7}}, 1) + Triangles({{0, 1, 2}}, 0));
  ASSERT_EQ(CountSurfaces(mesh), 3);
  Surface* first = GetSurface(mesh, 1);
  EXPECT_EQ(CountVertices(first), 5);
  ASSERT_EQ(CountTriangles(first), 2);
  EXPECT_EQ(CornersOf(first, 1), (Corners{4, 2, 1}));
  EXPECT_TRUE(AreNear(IdsOf(GetSurface(mesh, 2), 0), {9, 8, 7}));
}

TEST_F(B3d, IdsBeyondSixteenBitsAreRebasedOrSpillIntoAnotherSurface) {
  std::vector<std::array<int, 3>> all;
  for (int id = 0; id < 69'999; id += 3) all.push_back({id, id + 1, id + 2});
  // The first run spans only 5000 ids and fits in 16 bits once its lowest id is subtracted. The
  // second uses 69999 vertices, too many for one surface, so it is split in two.
  Mesh* mesh = LoadOne(Row(70'000) + Triangles({{69'999, 66'000, 65'000}}, 0) + Triangles(all, 1));
  ASSERT_EQ(CountSurfaces(mesh), 3);
  EXPECT_TRUE(AreNear(IdsOf(GetSurface(mesh, 1), 0), {69'999, 66'000, 65'000}));
  float id = 0;
  for (Surface* surface : {GetSurface(mesh, 2), GetSurface(mesh, 3)}) {
    // id runs on from one surface into the next, which proves that no triangle is lost, repeated
    // or moved.
    for (int triangle = 0; triangle < CountTriangles(surface); ++triangle, id += 3)
      ASSERT_TRUE(AreNear(IdsOf(surface, triangle), {id, id + 1, id + 2}));
  }
  EXPECT_EQ(id, 69'999);
}

TEST_F(B3d, SurfacesThatShareALargeListEachKeepTheirWholeRange) {
  Mesh* mesh = LoadOne(LevelOverOneList());
  ASSERT_EQ(CountSurfaces(mesh), 24);
  for (int brush = 0; brush < 24; ++brush) {
    Surface* surface = GetSurface(mesh, brush + 1);
    const float lowest = 37.0f * brush, highest = lowest + kSpan - 1;
    // 24 such ranges repeat about 1.4 million vertices, mostly unused, and yet none is cut down.
    ASSERT_EQ(CountVertices(surface), kSpan) << brush;
    EXPECT_TRUE(AreNear(IdsOf(surface, 0), {lowest, lowest + 1, lowest + 2})) << brush;
    EXPECT_TRUE(AreNear(IdsOf(surface, kTriangles - 1), {highest, highest - 1, highest - 2})) << brush;
  }
}

TEST_F(B3d, SurfacesThatWouldRepeatMillionsOfVerticesKeepOnlyThoseInUse) {
  std::string runs;
  for (int brush = 0; brush < 100; ++brush) runs += Triangles({{brush, 59'999, 500}}, brush);
  const std::string chunks = Node("", MeshChunk(Row(60'000) + runs));
  Mesh* mesh = Load(chunks);
  ASSERT_EQ(CountSurfaces(mesh), 100);
  EXPECT_EQ(CountVertices(GetSurface(mesh, 1)), 60'000);
  EXPECT_EQ(CountVertices(GetSurface(mesh, 100)), 3);
  EXPECT_TRUE(AreNear(IdsOf(GetSurface(mesh, 100), 0), {99, 59'999, 500}));
  std::size_t unnamed = 0;
  // Each surface has one triangle of three different ids, so whatever exceeds 3 vertices is named
  // by none.
  for (Surface* surface : SurfacesOf(mesh)) unnamed += CountVertices(surface) - 3;
  EXPECT_LE(unnamed, (1 << 20) + 2 * File(chunks).size());
}

TEST_F(B3d, SurfacesOverOneListTakeNoMoreMemoryThanTheLimit) {
  // About 2.2 MB of surfaces, each of a triangle that names the first and the last of the list.
  std::string runs;
  // Each run has a brush of its own, which keeps the runs from joining.
  int run_count = 0;
  for (; runs.size() < 1'400'000; ++run_count)
    runs += Triangles({{0, 65'535, run_count % 65'536}}, run_count);
  const std::pair<std::string, int> cases[] = {{LevelOverOneList(), 24}, {Row(65'536) + runs, run_count}};
  for (const auto& [contents, surfaces] : cases) {
    const std::string file = Save(Node("", MeshChunk(contents)));
    Mesh* mesh = nullptr;
    const std::size_t most = MostBytesDuring([&] { mesh = LoadAnimMesh(file.c_str(), nullptr); });
    ASSERT_TRUE(mesh) << surfaces;
    EXPECT_EQ(CountSurfaces(mesh), surfaces);
    EXPECT_LE(most, (64u << 20) + 32 * std::filesystem::file_size(file)) << surfaces;
    FreeEntity(mesh);
  }
}

TEST_F(B3d, NodesNestByTheirSizesAndKeepTheirPlaces) {
  const std::string arm =
      Node("arm",
           Node("hand", MeshChunk(Vertices({})) + Node("finger", MeshChunk(""), {{1, 0, 3}})) +
               Node("cuff", MeshChunk("")),
           {{5, 0, 0}, {2, 2, 2}, Roll(90)});
  // This node, which holds only keys and a child, is not made into an entity, so foot moves up to
  // the root.
  const std::string unmade = Node("keys only", PositionKeys({{0, {}}}) + Node("foot", MeshChunk("")));
  Pivot* parent = PlacedPivot(nullptr, {0, 10, 0});
  Mesh* root = Load("junk" + Node("root", arm + unmade) +
                        Node("stray", MeshChunk(kSquare) + Node("its child", MeshChunk(kSquare))),
                    parent);

  EXPECT_EQ(Outline(parent), "((root(arm(hand(finger))(cuff))(foot)))");
  EXPECT_EQ(CountPixels(Render(), kWhite), 0) << "the further top-level node is gone";
  // The finger's (1, 0, 3) is doubled to (2, 0, 6), turned by the roll to (0, 2, 6), moved to (5,
  // 2, 6) by the arm and to (5, 12, 6) by the parent.
  EXPECT_TRUE(IsAt(FindChild(root, "finger"), 5, 12, 6));
  MoveEntity(root, 1, 0, 0);
  EXPECT_TRUE(IsAt(FindChild(root, "finger"), 6, 12, 6));
}

TEST_F(B3d, TexturesAreFoundBesideTheModelAndTakeTheirSettings) {
  SaveImage("skin.png", Cells(2, 16, {kFourColors.begin(), kFourColors.end()}));
  constexpr int kSecondSet = 0x10000, kSlots = 10;
  const std::string textures =
      CString("C:\\art\\skin.png") + Bytes(kSecondSet | 1, 2, 0.5f, 0.0f, 1.0f, 1.0f, 0.0f);
  // Brush 0 is plain red. Brush 1 has its texture in slot 1, an index 7 that names no texture, and
  // entries in slots 8 and 9; the picture must still come out right.
  const std::string brushes = BrushRecord({1, 0, 0}, 0, std::vector<int>(kSlots, -1)) +
                              BrushRecord({1, 1, 1}, kFullBright, {-1, 0, 7, -1, -1, -1, -1, -1, 0, 0});
  // No normals or colours, and two sets of coordinates: the first is all zero, so the picture is
  // right only if the texture uses the second.
  std::string vertices = Bytes(0, 2, 2);
  for (const auto& [u, v] : {std::pair{0.0f, 1.0f}, {0, 0}, {1, 0}, {1, 1}})
    vertices += Bytes(Point{16 * u - 8, 8 - 16 * v, 0}, 0.0f, 0.0f, u, v);
  Load(Chunk("TEXS", textures) + Brushes(kSlots, brushes) +
       Node("", MeshChunk(Chunk("VRTS", vertices) + Triangles({{0, 1, 2}, {0, 2, 3}}, 1))));
  EXPECT_TRUE(HasQuarters(Render(), {kGreen, kRed, kYellow, kBlue}));
}

TEST_F(B3d, LoadMeshCollapsesByBrushAndKeepsTheBrushOfAMesh) {
  const std::string file =
      Save(Brushes(0, BrushRecord({1, 0, 0}) + BrushRecord({0, 1, 0})) +
           Node("root",
                MeshChunk(kSquare, 0) + Node("green", MeshChunk(kSquare, 1), {{0, 4, 0}}) +
                    Node("red", MeshChunk(kSquare, 0), {{4, 0, 0}}),
                {{-2, 0, 0}}));
  Pivot* parent = PlacedPivot(nullptr, {0, -1, 0});
  Mesh* animated = LoadAnimMesh(file.c_str(), parent);
  const Picture expected = Render();
  EXPECT_EQ(CountPixels(expected, kRed), 2 * CountPixels(expected, kGreen));
  EXPECT_TRUE(Covers({-3, 3, -2, 4}));
  FreeEntity(animated);

  Mesh* collapsed = LoadMesh(file.c_str(), parent);
  EXPECT_TRUE(IsSamePicture(Render(), expected));
  EXPECT_EQ(Outline(parent), "(())");
  // Three meshes over two brushes collapse into two surfaces of one childless entity.
  EXPECT_EQ(CountSurfaces(collapsed), 2);
  EXPECT_STREQ(EntityClass(collapsed), "Mesh");
}

TEST_F(B3d, KeysInAnyOrderMoveTheSkinFromItsBindPose) {
  // Keys at -1 and 11 lie outside the 10 frames and are dropped; of the two at 10 the later,
  // Roll(180), counts.
  const std::string keys = RotationKeys({{10, Roll(10)}, {0, Roll(0)}, {11, Roll(45)}, {-1, Roll(45)}}) +
                           RotationKeys({{10, Roll(180)}, {5, Roll(90)}});
  const std::string tip =
      Node("tip", Holding(1) + PositionKeys({{0, {-1, 0, 2}}, {10, {1, 0, 2}}}), {{-1, 0, 2}});
  Mesh* mesh =
      Load(Node("", MeshChunk(kSquare) + Anim(10) + Node("base", BoneChunk() + keys + tip, {{3, 0, 0}}) +
                        Node("pivot", RotationKeys({{5, Roll(0)}}))));
  EXPECT_EQ(AnimLength(mesh), 10);
  EXPECT_TRUE(IsAt(FindChild(mesh, "tip"), 2, 0, 2));

  Animate(mesh, 1, 1, 0, 3);
  UpdateWorld(1);
  EXPECT_TRUE(ShowsSquareAt(0, 0)) << "a first transition starts from the bind pose";
  SetAnimTime(mesh, 5, 0);
  EXPECT_TRUE(IsAt(FindChild(mesh, "tip"), 3, 0, 2));
  // The tip was bound at (2, 0, 2), two to the right of the square. Now it is at (3, 0, 2) and
  // turned by 90, so the square hangs two below it, at (3, -2).
  EXPECT_TRUE(ShowsSquareAt(3, -2));
  SetAnimTime(mesh, 10, 0);
  EXPECT_TRUE(ShowsSquareAt(4, 0));
}

TEST_F(B3d, AVertexKeepsItsFourHeaviestBonesAndOfEqualOnesTheEarlier) {
  // The four that count are 0.5, 0.25 and the first two of 0.125, together 1: x = 0.5 * 4 + 0.125
  // * 8 = 3 and y = 0.25 * 4 + 0.125 * 8 = 2. A bone at -90 with any share would pull the square
  // far away.
  const std::pair<float, Point> bones[] = {{0, {-90, 0, 0}},   {0.125f, {8, 0, 0}}, {0.125f, {-90, 0, 0}},
                                           {0.25f, {0, 4, 0}}, {0.5f, {4, 0, 0}},   {0.125f, {0, -90, 0}}};
  std::string nodes = Node("", Holding(0.125f) + PositionKeys({{0, {0, 8, 0}}}));
  for (const auto& [weight, place] : bones) nodes += Node("", Holding(weight) + PositionKeys({{0, place}}));
  SetAnimTime(Load(Node("", MeshChunk(kSquare) + Anim(1) + Anim(1) + nodes)), 0, 0);
  EXPECT_TRUE(ShowsSquareAt(3, 2));
}

TEST_F(B3d, ASecondSkinnedMeshPlaysByItselfWithTrimmedSurfaces) {
  // Ids 0 and 1 are unused, so trimming shifts the square's vertices by two and the bone weights
  // have to follow. The bone also names 6 and -1, which do not exist.
  const std::string shifted =
      Vertices({{}, {}, {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}) + Triangles({{2, 3, 4}, {2, 4, 5}});
  const std::string bone =
      BoneChunk({{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {-1, 1}}) + PositionKeys({{0, {4, 0, 0}}});
  Mesh* root = Load(Node("", Node("first", MeshChunk(kSquare) + Anim(1) + Node("", Holding(1))) +
                                 Node("second", MeshChunk(shifted) + Anim(1) + Node("", bone))));
  Mesh* copy = CopyEntity(root, nullptr);
  FreeEntity(root);
  FreeEntity(FindChild(copy, "first"));
  SetAnimTime(FindChild(copy, "second"), 0, 0);
  EXPECT_TRUE(ShowsSquareAt(4, 0));
}

TEST_F(B3d, LoadAnimSeqAppendsKeysToBonesOfTheSameName) {
  const auto model = [](int frames, const std::string& bones) {
    return Node("", MeshChunk(kSquare) + Anim(frames) + bones);
  };
  Mesh* mesh = Load(model(10, Node("a", Holding(1) + PositionKeys({{0, {}}, {10, {5, 0, 0}}})) +
                                  Node("b", BoneChunk() + PositionKeys({{0, {9, 9, 9}}}), {{1, 2, 3}})));
  const std::string more = Save(model(
      4, Node("c", BoneChunk()) + Node("a", BoneChunk() + PositionKeys({{0, {0, 2, 0}}, {4, {0, 6, 0}}}))));
  // 0 means that nothing was added: a camera, a file without an animation and a missing file all
  // give it.
  EXPECT_EQ(LoadAnimSeq(camera, more.c_str()), 0);
  ASSERT_EQ(LoadAnimSeq(mesh, more.c_str()), 1);
  EXPECT_EQ(LoadAnimSeq(mesh, Save(Node("", MeshChunk(kSquare))).c_str()), 0);
  EXPECT_EQ(LoadAnimSeq(mesh, files.Path("missing.b3d").c_str()), 0);
  EXPECT_EQ(AnimLength(mesh), 14);

  // Frame 1 of the new sequence lies a quarter of the way from y = 2 to y = 6, at 3. Bone b has no
  // keys there and returns to its bind place.
  SetAnimTime(mesh, 1, 1);
  EXPECT_TRUE(ShowsSquareAt(0, 3)) << "and nothing of the loaded files is left";
  EXPECT_TRUE(IsAt(FindChild(mesh, "b"), 1, 2, 3));
}

}  // namespace
