/*
 * Feeds truncated, oversized and oddly named model files to the loaders and checks that each is
 * refused or loaded without leaving anything behind. LoadAndUse carries the bulk of the work: it
 * writes the bytes to a file, runs LoadMesh and LoadAnimMesh on it under one shared pivot, and
 * animates, picks, copies and draws whatever comes back. Some limits are pinned by a case just
 * inside and one just beyond. The tests about image names build the same references in three
 * formats and compare texture counts or look for a load that hangs.
 */
#include <climits>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "opengl.h"
#include "support/gl_queries.h"
#include "support/mesh_reading.h"
#include "support/model_files/3ds_files.h"
#include "support/model_files/b3d_files.h"
#include "support/model_files/md2_files.h"
#include "support/model_files/x_files.h"
#include "support/stage_fixture.h"

namespace {

using namespace model_files;

/// A file of each format that can name images, with a material for each name.
std::vector<std::pair<const char*, std::string>> ModelsNaming(const std::vector<std::string>& images) {
  // Each name adds one record to every format, so 50 names give a file with 50 references even if
  // they all lead to one image.
  std::string records, blocks, templates;
  for (const std::string& image : images) {
    records += b3d::TextureRecord(image);
    blocks += three_ds::MaterialBlock("", three_ds::Map(0, image));
    templates += x::MaterialTemplate("", {}, image);
  }
  return {{"model.b3d", b3d::File(b3d::Chunk("TEXS", records) + b3d::Node("", b3d::MeshChunk("")))},
          {"model.3ds", three_ds::File(blocks)},
          {"model.x", x::File(templates)}};
}

class BadFiles : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // The models load at the origin, so the camera has to stand back for RenderWorld to have them
    // in view. The pick in Use starts from the same depth.
    PositionEntity(camera, 0, 0, -5, 0);
    parent_ = CreatePivot(nullptr);
  }

  /// Loads the bytes both ways and does with the result what a game would. Returns whether there was one.
  bool LoadAndUse(const std::string& name, const std::string& bytes) {
    const std::string path = files.Write(name, bytes);
    bool loaded = false;
    // The result is true if either loader succeeds, so a test that expects false demands that both
    // refuse the file.
    for (const auto load : {LoadMesh, LoadAnimMesh}) {
      if (Mesh* mesh = load(path.c_str(), parent_)) {
        loaded = true;
        Use(mesh);
        FreeEntity(mesh);
      }
      // Checked after a refusal too: a loader that fails halfway must not leave a partly built
      // entity under the pivot.
      EXPECT_EQ(CountChildren(parent_), 0);
    }
    // Some file systems wait for the disk when a file is overwritten.
    std::filesystem::remove(path);
    return loaded;
  }

 private:
  static void Use(Mesh* mesh) {
    // The transition of 2 outlasts the first UpdateWorld, so both blending and playing get a turn
    // on whatever animation the file gave.
    Animate(mesh, 1, 0.7f, 0, 2);
    EntityPickMode(mesh, 2);
    // The copy hangs under the mesh itself, so it is freed along with it and never becomes a child
    // of parent_.
    CopyEntity(mesh, mesh);
    UpdateWorld(1);
    UpdateWorld(1);
    RepeatMesh(mesh, mesh);
    LinePick(0, 0.5f, -5, 0, 0, 10, 0);
    RenderWorld();
  }

  Pivot* parent_ = nullptr;
};

TEST_F(BadFiles, EveryTruncationLoadsOrFailsCleanly) {
  const std::pair<const char*, std::string> whole_files[] = {
      {"model.b3d", b3d::SkinnedModel(2, 4, 2)},
      {"model.md2", md2::RipplingModel(4, 2)},
      {"model.3ds", three_ds::SheetModel(1, 1, 2)},
      {"model.x", x::SheetModel(1, 1, 2)},
  };
  for (const auto& [name, bytes] : whole_files) {
    EXPECT_TRUE(LoadAndUse(name, bytes)) << name;
    // Runs from the empty file to one byte short of the whole. The result is ignored, because a
    // cut may fall where the rest is still a valid model; what counts is that loading and using it
    // survives.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      const std::string cut = bytes.substr(0, length);
      // The string_view makes this a comparison of text; two const char pointers would compare
      // addresses.
      LoadAndUse(name, name == std::string_view("model.3ds") ? three_ds::WithTrueSize(cut) : cut);
    }
  }
}

TEST_F(BadFiles, B3dFilesThatAskForTooMuchAreRefusedAndOddOnesLoad) {
  using namespace b3d;
  // Wraps from the inside out, one node with a mesh per level: nested(2) is a node that holds a
  // mesh and another node with a mesh.
  const auto nested = [](int levels) {
    std::string nodes;
    while (levels-- > 0) nodes = Node("", MeshChunk("") + nodes);
    return nodes;
  };
  const std::string mesh = Node("", MeshChunk("")), bone = Node("", BoneChunk());
  // The parentheses make 60,000 zero points, which the skin case below multiplies by 1000 meshes.
  const std::string wide = Vertices(std::vector<Point>(60'000));
  // Several cases are small in the file but large once multiplied out. A million frames load with
  // three bones and fail with four, so the product is limited and not the frame count alone. A
  // name of 100,000 letters on 1000 meshes would need 100 million characters, and 5000 meshes with
  // 5000 bones make 25 million pairs. Cases that load show the opposite: repetition or a huge
  // declared size is harmless when little has to be built from it.
  const struct {
    const char* what;
    std::string chunks;
    bool loads;
  } cases[] = {
      {"no node", "just some text", false},
      {"a bone first", Node("", BoneChunk() + mesh), false},
      {"100 levels", nested(100), true},
      {"101 levels", nested(101), false},
      {"negative frames", mesh + Anim(-1), false},
      {"too many frames", mesh + Anim(INT_MAX), false},
      {"frames for three bones", Node("", MeshChunk("") + Anim(1'000'000) + Repeated(bone, 3)), true},
      {"frames for four bones", Node("", MeshChunk("") + Anim(1'000'000) + Repeated(bone, 4)), false},
      {"surfaces without end", mesh + Repeated(Triangles({}, 0) + Triangles({}, 1), 60'000), false},
      {"meshes times their name", Node(std::string(100'000, 'n'), Repeated(MeshChunk(""), 1000)), false},
      {"skins times vertices", wide + Repeated(mesh + Triangles({{59'999, 59'999, 59'999}}) + Anim(1), 1000),
       false},
      {"meshes times bones", Repeated(mesh + BoneChunk(), 5000), false},
      {"ANIM again and again", mesh + wide + Triangles({}) + Repeated(Anim(1), 10'000), true},
      {"huge vertex records", mesh + Chunk("VRTS", Bytes(3, INT_MAX, INT_MAX, 0)) + Triangles({}), true},
      {"huge brush records", mesh + Brushes(INT_MAX, BrushRecord({})), true},
      {"chunks with nothing to go with",
       Node("", mesh.substr(0, 4) + Bytes(-8) + std::string(41, 0) + Anim(5) + Triangles({{0, 1, 2}}) +
                    BoneChunk({{0, 1}}) + PositionKeys({{0, {}}})),
       true},
      {"keys for a later ANIM",
       Node("", MeshChunk("") + Node("", BoneChunk() + Anim(9) + PositionKeys({{9, {}}}))), true},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadAndUse("model.b3d", File(c.chunks)), c.loads) << c.what;
}

TEST_F(BadFiles, StaticModelsThatAskForTooMuchAreRefused) {
  using namespace three_ds;
  const Shape square = Sheet(1, 1);
  // All 65,535 entries are zero, so every group names face 0 over and over: 655,350 references to
  // the faces of a single square.
  const std::string one_face_again = Repeated(Group("", std::vector<int>(65'535)), 10);
  EXPECT_FALSE(LoadAndUse("objects.3ds", File(Repeated(Object(""), 200'000))));
  EXPECT_FALSE(LoadAndUse(
      "faces.3ds", File(MaterialBlock("", "") + Object(Vertices(square) + Faces(square, one_face_again)))));
  EXPECT_FALSE(LoadAndUse("meshes.x", x::File(Repeated("Mesh{}", 100'000))));
  EXPECT_FALSE(LoadAndUse("references.x", x::File(Repeated("{}", 1'200'000))));
}

TEST_F(BadFiles, BonesOfOneNameCannotMultiplyTheKeysOfASequence) {
  using namespace b3d;
  // Both files share one path, so the second overwrites the first. That is fine because the mesh
  // has been loaded by then.
  const auto model = [&](int frames, const std::string& bones) {
    return files.Write("model.b3d", File(Node("", MeshChunk("") + Anim(frames) + bones)));
  };
  std::vector<Key<Point>> keys;
  for (int frame = 0; frame < 10'000; ++frame) keys.push_back({frame, {}});
  Mesh* mesh = LoadAnimMesh(model(1, Repeated(Node("a", BoneChunk()), 1000)).c_str(), nullptr);
  // The sequence has one bone "a" with 10,000 keys, but the mesh has 1000 bones of that name.
  // Giving each its own keys would make 10 million, so the sequence is refused and the mesh keeps
  // its length of 1.
  EXPECT_EQ(LoadAnimSeq(mesh, model(10'000, Node("a", BoneChunk() + PositionKeys(keys))).c_str()), 0);
  EXPECT_EQ(AnimLength(mesh), 1);
}

TEST_F(BadFiles, OneImageUnderManyNamesIsLoadedOnlyAFewTimes) {
  SaveImage("skin.png", Picture(2, 2));
  std::vector<std::string> names;
  // The names differ only in their "./" steps, from none to 49, so comparing names as text does
  // not show that they are one file.
  for (int dots = 0; dots < 50; ++dots) names.push_back(files.Path(Repeated("./", dots) + "skin.png"));
  for (const auto& [name, bytes] : ModelsNaming(names)) {
    // Keeps the entities, as the camera and parent_ are still needed, and starts each format
    // without the textures of the one before.
    ClearWorld(0, 1);
    const int before = CountGlTextures();
    EXPECT_TRUE(LoadAndUse(name, bytes)) << name;
    // The growth covers both loads of the file: 50 names, yet 16 textures.
    EXPECT_EQ(CountGlTextures() - before, 16) << name;
  }
}

TEST_F(BadFiles, NamesOfFoldersDevicesAndPipesCannotHangALoad) {
  std::filesystem::create_directory(files.Path("folder"));
#ifdef _WIN32
  const std::vector<std::string> names = {files.Path("folder"), "CON", "NUL"};
#else
  // Opening a pipe for reading waits until something opens it for writing, which never happens
  // here, and /dev/zero never ends. A loader that simply opened and read either would not return.
  ASSERT_EQ(mkfifo(files.Path("pipe").c_str(), 0600), 0);
  const std::vector<std::string> names = {files.Path("folder"), files.Path("pipe"), "pipe", "/dev/zero"};
#endif
  for (const auto& [name, bytes] : ModelsNaming(names)) EXPECT_TRUE(LoadAndUse(name, bytes)) << name;
  // The same names given as the model itself must fail, whereas as images they only leave the
  // model without a texture.
  for (const std::string& name : names) EXPECT_EQ(LoadMesh(name.c_str(), nullptr), nullptr) << name;
}

TEST_F(BadFiles, ARefusedFileTakesItsNewTexturesWithIt) {
  using namespace b3d;
  LoadTexture(SaveImage("known.png", Picture(2, 2)).c_str(), 1);
  SaveImage("new.png", Picture(2, 2));
  const int before = CountGlTextures();
  // The file lists textures but has no node, so it is refused. The count then has to be back where
  // it was, with known.png loaded beforehand and new.png not.
  EXPECT_FALSE(
      LoadAndUse("model.b3d", File(Chunk("TEXS", TextureRecord("known.png") + TextureRecord("new.png")))));
  EXPECT_EQ(CountGlTextures(), before);
}

TEST_F(BadFiles, SuffixesInEitherCaseChooseTheReaderAndAnythingElseIsB3d) {
  const struct {
    const char *capitals, *lower_case;
    std::string bytes;
  } models[] = {
      {"SYDNEY.MD2", "sydney.md2", md2::RipplingModel(4, 2)},
      {"FELS.3DS", "fels.3ds", three_ds::SheetModel(1, 1, 2)},
      {"Character.B3D", "character.b3d", b3d::SkinnedModel(2, 4, 2)},
      {"CUBE.X", "cube.x", x::SheetModel(1, 1, 2)},
  };
  int loaded = 0;
  for (const auto& [capitals, lower_case, bytes] : models) {
    for (const auto load : {LoadMesh, LoadAnimMesh}) {
      // Where the file system ignores case, the two names are one file. Writing the same bytes
      // under both keeps the comparison valid there as well.
      Mesh* expected = load(files.Write(lower_case, bytes).c_str(), nullptr);
      Mesh* mesh = load(files.Write(capitals, bytes).c_str(), nullptr);
      ASSERT_EQ(mesh != nullptr, expected != nullptr) << capitals;
      // The assertion above has shown that both are null, so there is nothing to compare or free.
      if (!mesh) continue;
      ++loaded;
      EXPECT_EQ(CountsOf(mesh), CountsOf(expected)) << capitals;
      EXPECT_EQ(AnimLength(mesh), AnimLength(expected)) << capitals;
      FreeEntity(mesh);
      FreeEntity(expected);
    }
  }
  // Four models with two loaders make eight loads, less the one where LoadAnimMesh gets the .x
  // file.
  EXPECT_EQ(loaded, 7) << "LoadAnimMesh reads .x files as B3D";

  // Only the last suffix counts: ".bak" selects the B3D reader, which refuses MD2 bytes and
  // accepts B3D ones.
  EXPECT_FALSE(LoadAndUse("model.md2.bak", md2::RipplingModel(4, 2)));
  EXPECT_TRUE(LoadAndUse("model.md2.bak", b3d::SkinnedModel(1, 4, 1)));
  // The name "m" is shorter than any suffix, so looking for one must not reach before its start.
  for (const char* missing : {"missing.md2", "missing.b3d", "m"}) {
    EXPECT_EQ(LoadMesh(missing, nullptr), nullptr);
    EXPECT_EQ(LoadAnimMesh(missing, nullptr), nullptr);
  }
}

}  // namespace
