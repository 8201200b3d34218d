#include <climits>

#include "opengl.h"
#include "support/model_files/3ds_files.h"
#include "support/model_files/b3d_files.h"
#include "support/model_files/md2_files.h"
#include "support/model_files/x_files.h"
#include "support/stage_fixture.h"

namespace {

using namespace model_files;

class BadFiles : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    PositionEntity(camera, 0, 0, -5, 0);
    parent_ = CreatePivot(nullptr);
  }

  /// Loads the bytes both ways and does with the result what a game would. Returns whether there was one.
  bool LoadAndUse(const std::string& name, const std::string& bytes) {
    const std::string path = files.Write(name, bytes);
    bool loaded = false;
    for (const auto load : {LoadMesh, LoadAnimMesh}) {
      if (Mesh* mesh = load(path.c_str(), parent_)) {
        loaded = true;
        Use(mesh);
        FreeEntity(mesh);
      }
      EXPECT_EQ(CountChildren(parent_), 0);
    }
    // Some file systems wait for the disk when a file is overwritten.
    std::filesystem::remove(path);
    return loaded;
  }

 private:
  static void Use(Mesh* mesh) {
    Animate(mesh, 1, 0.7f, 0, 2);
    EntityPickMode(mesh, 2);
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
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      const std::string cut = bytes.substr(0, length);
      LoadAndUse(name, name == std::string_view("model.3ds") ? three_ds::WithTrueSize(cut) : cut);
    }
  }
}

TEST_F(BadFiles, B3dFilesThatAskForTooMuchAreRefusedAndOddOnesLoad) {
  using namespace b3d;
  const auto nested = [](int levels) {
    std::string nodes;
    while (levels-- > 0) nodes = Node("", MeshChunk("") + nodes);
    return nodes;
  };
  const std::string mesh = Node("", MeshChunk("")), bone = Node("", BoneChunk());
  const std::string wide = Vertices(std::vector<Point>(60'000));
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
      {"surfaces times vertices", mesh + wide + Repeated(Triangles({}, 0) + Triangles({}, 1), 1000), false},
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

TEST_F(BadFiles, ARefusedFileTakesItsNewTexturesWithIt) {
  using namespace b3d;
  const auto count_textures = [] {
    int count = 0;
    for (GLuint name = 1; name < 10'000; ++name) count += glIsTexture(name);
    return count;
  };
  LoadTexture(SaveImage("known.png", Picture(2, 2)).c_str(), 1);
  SaveImage("new.png", Picture(2, 2));
  const int before = count_textures();
  EXPECT_FALSE(
      LoadAndUse("model.b3d", File(Chunk("TEXS", TextureRecord("known.png") + TextureRecord("new.png")))));
  EXPECT_EQ(count_textures(), before);
}

TEST_F(BadFiles, SuffixesAreCaseSensitiveAndAnythingElseIsB3d) {
  EXPECT_FALSE(LoadAndUse("model.MD2", md2::RipplingModel(4, 2)));
  EXPECT_TRUE(LoadAndUse("model.MD2", b3d::SkinnedModel(1, 4, 1)));
  for (const char* missing : {"missing.md2", "missing.b3d", "m"}) {
    EXPECT_EQ(LoadMesh(missing, nullptr), nullptr);
    EXPECT_EQ(LoadAnimMesh(missing, nullptr), nullptr);
  }
}

}  // namespace
