/*
 * Draws meshes into a stencil, compares the count in each pixel with an offset, and looks at where
 * the stencil's clear colour appears. The scene clears to blue and the stencil to red, so red
 * marks the pixels that pass. Control runs in a fixed order: render the world without a stencil,
 * put the stencil to use, then read the screen. The stencil stays in use afterwards and confines
 * later drawing.
 */
#include "support/stage_fixture.h"

namespace {

class StencilTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    CameraClsColor(camera, 0, 0, 1);
    stencil = CreateStencil();
    StencilClsColor(stencil, 1, 0, 0);
  }
  void TearDown() override {
    StageTest::TearDown();
    // Meshes given to a stencil survive the clearing of the world, so they are freed here and not
    // with the stage.
    for (Mesh* mesh : meshes) FreeEntity(mesh);
  }

  /// A card that is moved by that many half screens.
  Mesh* AddMask(float x, float y, int mode) {
    Mesh* card = meshes.emplace_back(Card());
    MoveEntity(card, 5 * x, 5 * y, 0);
    StencilMesh(stencil, card, mode);
    return card;
  }

  Picture Masked() {
    // A stencil left over from an earlier call would confine this render, so it is taken out of
    // use first.
    UseStencil(nullptr);
    RenderWorld();
    UseStencil(stencil);
    return Screen();
  }

  Stencil* stencil;
  std::vector<Mesh*> meshes;
};

TEST_F(StencilTest, AnAnimatedMeshMasksWithItsPose) {
  Mesh* card = AddMask(0, 0, 1);
  Bone* bone = CreateBone(card, card);
  for (int vertex = 0; vertex < 4; ++vertex) SkinMesh(card, 1, vertex, 1, 1, 0, 0, 0, 0, 0, 0);
  // One unit of the card's own space is half a screen, so the posed card covers just the top right
  // quarter.
  PositionEntity(bone, 1, 1, 0, 0);
  Animate(card, 4, 1, 0, 0);
  UpdateWorld(1);
  StencilMode(stencil, 1, 1);
  EXPECT_TRUE(HasQuarters(Masked(), {kBlue, kRed, kBlue, kBlue}));
}

TEST_F(StencilTest, ComparesTheCountWithTheOffset) {
  // The counts: 1 top left, 0 top right and bottom left, -1 bottom right.
  AddMask(-1, 0, 1);
  AddMask(0, -1, -1);
  const struct {
    int offset, function;
    Quarters expected;
  } cases[] = {{1, 1, {kRed, kBlue, kBlue, kBlue}},
               {0, 0, {kRed, kBlue, kBlue, kRed}},
               {0, 2, {kRed, kRed, kRed, kBlue}},
               {-1, 3, {kBlue, kBlue, kBlue, kRed}},
               {0, 4, {kRed, kRed, kRed, kRed}}};
  for (const auto& [offset, function, expected] : cases) {
    StencilMode(stencil, offset, function);
    EXPECT_TRUE(HasQuarters(Masked(), expected)) << function;
  }
}

TEST_F(StencilTest, AClosedMeshMarksTheSceneryInsideIt) {
  Card(kGreen, 10);
  Mesh* cube = meshes.emplace_back(CreateCube(nullptr));
  for (const int sign : {1, -1}) {
    // A new stencil clears to black, not to the fixture's red.
    stencil = CreateStencil();
    StencilMesh(stencil, cube, 2 * sign);
    StencilMode(stencil, sign, 1);
    // The cube reaches one unit either way from z. At 7 it is wholly in front of the card and at
    // 13 wholly behind, and the counts of its faces leave nothing. At 10 the card cuts through it.
    for (const float z : {7, 10, 13}) {
      PositionEntity(cube, 0, 0, z, 0);
      EXPECT_TRUE(IsColor(Masked().At(64, 64), z == 10 ? kBlack : kGreen)) << sign << " at " << z;
    }
  }
}

TEST_F(StencilTest, ClearsAsToldAndConfinesWhatIsDrawnNext) {
  AddMask(-1, 0, 1);
  CameraFogMode(camera, 1);
  CameraFogRange(camera, -2, -1);
  Mesh* behind = Card(kGreen, 10);
  EntityFX(behind, kFullBright | kNoFog, 0);
  const auto draw_behind_mask = [&] {
    HideEntity(behind);
    CameraClsMode(camera, 1, 1);
    Masked();
    ShowEntity(behind);
    // Without clearing, the next render adds to the masked picture and keeps its depth.
    CameraClsMode(camera, 0, 0);
    return Render();
  };
  EXPECT_TRUE(HasQuarters(draw_behind_mask(), {kGreen, kBlue, kGreen, kBlue}));
  UseStencil(nullptr);
  EXPECT_TRUE(HasQuarters(Render(), {kGreen, kGreen, kGreen, kGreen}));

  StencilClsMode(stencil, 1, 0);
  StencilAlpha(stencil, 0.2f);
  // Red at 0.2 over blue gives 51 and 204. Depth is not cleared this time, so the mask at 5 still
  // hides the green card at 10.
  EXPECT_TRUE(IsColor(draw_behind_mask().At(32, 64), {51, 0, 204}));
  StencilClsMode(stencil, 0, 0);
  EXPECT_TRUE(IsColor(draw_behind_mask().At(32, 64), kBlue));
}

TEST_F(StencilTest, DrawsWithoutTheAmbientShader) {
  // With w at 0 every vertex falls on one point, so a mask drawn with this shader would be empty.
  Shader* ambient = CreateShader("", "uniform float w; void main() { gl_Position = vec4(w); }", "");
  AmbientShader(ambient);
  SetFloat(ambient, "w", 0);
  AddMask(-1, 0, 1);
  EXPECT_TRUE(HasQuarters(Masked(), {kRed, kBlue, kRed, kBlue}));
}

TEST_F(StencilTest, ItsMeshesAndTheirParentsMayBeFreedAtAnyTime) {
  Pivot* parent = CreatePivot(nullptr);
  Mesh* child = Card();
  EntityParent(child, parent, 1);
  StencilMesh(stencil, child, 1);
  EXPECT_EQ(CountChildren(parent), 0);
  ClearWorld(1, 1);
  camera = CreateCamera(nullptr);
  EXPECT_TRUE(IsColor(Masked().At(64, 64), kRed));
  FreeEntity(child);
  // The blue camera went with the old world, and the new one clears to black.
  EXPECT_TRUE(IsColor(Masked().At(64, 64), kBlack));
}

TEST_F(StencilTest, MasksTheWindowButNotWhatIsRenderedOnTheWayThere) {
  AddMask(-1, 0, 1);
  Masked();
  PostFX* fx = CreatePostFX(camera, 1);
  PostFXAddRenderTarget(fx, 0, 1, 0, 8, 1);
  PostFXBuffer(fx, 0, 0, 1, 0);
  HideEntity(camera);
  Card(kGreen);
  // The right half keeps its blue because the final step into the window is confined to the mask.
  EXPECT_TRUE(HasQuarters(Render(), {kGreen, kBlue, kGreen, kBlue}));
}

}  // namespace
