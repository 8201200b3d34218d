/*
 * Checks sprites drawn as their own mesh, in batches and as points. Tests of the quad's shape,
 * texture, angles and culling run once for the own mesh and once for the batch, and expect the
 * same result from both. The camera stands at the origin, where a unit at distance 8 is 8 pixels,
 * so expected extents and counts follow from sizes and distances. Other tests cover what is
 * particular to one mode: how sprites are grouped into batches, where their colours come from and
 * how the batch grows.
 */
#include <functional>

#include "opengl.h"
#include "support/allocation_count.h"
#include "support/placement.h"
#include "support/stage_fixture.h"

namespace {

constexpr int kFacing = 1, kFree = 2, kUnrolled = 3, kUpright = 4;

class SpriteTest : public StageTest {
 protected:
  static Sprite* SpriteAt(Triple position, int render_mode = kOwnMesh) {
    Sprite* sprite = CreateSprite(nullptr);
    PositionEntity(sprite, position[0], position[1], position[2], 0);
    SpriteRenderMode(sprite, render_mode);
    return sprite;
  }
};

/// For what a sprite shows in the same way as its own mesh and in a batch.
class QuadSpriteTest : public SpriteTest, public testing::WithParamInterface<int> {
 protected:
  // Hides the base class's version, so that a test in this suite cannot leave out the render mode
  // it is run for.
  static Sprite* SpriteAt(Triple position) { return SpriteTest::SpriteAt(position, GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(RenderModes, QuadSpriteTest, testing::Values(kOwnMesh, kBatched));

/// The left, top, right and bottom of what is not black.
std::vector<int> Extent(const Picture& picture) {
  // Starts inside out, so that the first pixel found sets all four sides. An all-black picture
  // returns these values unchanged.
  std::vector<int> box{picture.width, picture.height, 0, 0};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (IsColor(picture.At(x, y), kBlack)) continue;
      // Right and bottom are one past the last pixel, which makes the differences the width and
      // height.
      box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1), std::max(box[3], y + 1)};
    }
  }
  return box;
}

TEST_P(QuadSpriteTest, ScaleHandleAndRollShapeTheQuad) {
  // At a distance of 8, a unit is 8 pixels.
  const struct {
    const char* name;
    std::function<void(Sprite*)> shape;
    // The plain quad reaches one unit each way: 64 - 8 = 56 to 64 + 8 = 72. The handle is
    // multiplied by the scale, so a handle of 1 with a scale of 2 moves the quad 2 units, or 16
    // pixels, to the left, from 48..80 to 32..64. A roll of 90 then swings that left part down
    // below the centre.
    std::vector<int> extent;
  } cases[] = {
      {"plain", [](Sprite*) {}, {56, 56, 72, 72}},
      {"scaled", [](Sprite* s) { ScaleSprite(s, 2, 1); }, {48, 56, 80, 72}},
      {"handle", [](Sprite* s) { ScaleSprite(s, 2, 1), HandleSprite(s, 1, -1); }, {32, 48, 64, 64}},
      {"rolled about the handle",
       [](Sprite* s) { ScaleSprite(s, 2, 1), HandleSprite(s, 1, 0), RotateSprite(s, 90); },
       {56, 64, 72, 96}},
      {"entity scale ignored", [](Sprite* s) { ScaleEntity(s, 3, 3, 3, 0); }, {56, 56, 72, 72}},
      {"free", [](Sprite* s) { ScaleEntity(s, 3, 1, 1, 0), SpriteViewMode(s, kFree); }, {40, 56, 88, 72}},
  };
  for (const auto& c : cases) {
    Sprite* source = SpriteAt({0, 0, 8});
    c.shape(source);
    EXPECT_EQ(Extent(Render()), c.extent) << c.name;
    Entity* copy = CopyEntity(source, nullptr);
    // The copy is drawn after its source is gone, so its shape cannot depend on the source.
    FreeEntity(source);
    EXPECT_EQ(Extent(Render()), c.extent) << "a copy of " << c.name;
    FreeEntity(copy);
  }
}

TEST_P(QuadSpriteTest, ShowsItsTextureUprightUntilThatIsFreed) {
  Sprite* sprite = SpriteAt({0, 0, 5});
  // Reaching 5 units each way at distance 5, the quad fills the view exactly.
  ScaleSprite(sprite, 5, 5);
  Texture* texture = FourColorTexture();
  EntityTexture(sprite, texture, 0, 0, 0);
  EXPECT_TRUE(HasQuarters(Render(), kFourColors));
  FreeTexture(texture);
  EXPECT_EQ(CountPixels(Render(), kWhite), kWidth * kHeight);
}

TEST_P(QuadSpriteTest, ViewModesTurnTheWorldMatrixButNotTheLocalAngles) {
  RotateEntity(camera, 20, 30, 40, 0);
  const std::pair<int, Triple> cases[] = {
      {kFacing, {20, 30, 40}}, {kFree, {5, 6, 7}}, {kUnrolled, {20, 30, 0}}, {kUpright, {0, 30, 0}}};
  for (const auto& [mode, angles] : cases) {
    Sprite* sprite = SpriteAt({-4, 3, 8});
    RotateEntity(sprite, 5, 6, 7, 0);
    SpriteViewMode(sprite, mode);
    // The sprite is turned to the camera while rendering, so the world matrix is compared only
    // after this.
    RenderWorld();
    EXPECT_TRUE(AreNear(WorldMatrixOf(sprite), WorldMatrixOf(PlacedPivot(nullptr, {-4, 3, 8}, angles))))
        << mode;
    EXPECT_TRUE(AreNear(AnglesOf(sprite, kLocal), {5, 6, 7}));
  }
}

TEST_P(QuadSpriteTest, IsCulledByTheQuadThatIsDrawn) {
  const std::pair<const char*, std::function<void(Sprite*)>> ways_into_view[] = {
      {"scale", [](Sprite* s) { ScaleSprite(s, 20, 1); }},
      {"handle", [](Sprite* s) { HandleSprite(s, 20, 0); }},
      {"free scale", [](Sprite* s) { ScaleEntity(s, 20, 1, 1, 0), RenderWorld(), SpriteViewMode(s, kFree); }},
      {"free roll",
       [](Sprite* s) {
         // The handle first moves the quad further out, to x = 40. Half a turn about the sprite's
         // position swings it to x = 0, in view.
         SpriteViewMode(s, kFree), HandleSprite(s, -20, 0), RenderWorld(), RotateSprite(s, 180);
       }},
      {"camera scale", [&](Sprite*) { ScaleEntity(camera, 20, 20, 20, 0); }},
  };
  // The camera keeps its scale after the last case. That case has to stay last, because each round
  // begins by expecting nothing in view.
  for (const auto& [name, bring_into_view] : ways_into_view) {
    // At distance 8 the view ends at x = 8, and the plain quad covers 19 to 21.
    Sprite* sprite = SpriteAt({20, 0, 8});
    EXPECT_EQ(CountPixels(Render(), kWhite), 0);
    EXPECT_FALSE(EntityInView(sprite, camera));
    bring_into_view(sprite);
    EXPECT_GT(CountPixels(Render(), kWhite), 0) << name;
    FreeEntity(sprite);
  }
}

TEST_F(SpriteTest, EveryRenderModeUsesTheAmbientShader) {
  CreateSprite(camera);
  AmbientShader(CreateShader("", "void main() { gl_Position = ftransform(); }",
                             "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }"));
  // Under a shader, a point is one pixel.
  for (const auto& [render_mode, pixels] : {std::pair{kOwnMesh, 16 * 16}, {kBatched, 16 * 16}, {3, 1}}) {
    // The centre of the view lies on the border between pixels. An offset of 0.03 units, about a
    // quarter of a pixel, puts a point clearly inside one, and the quads still cover 16 by 16.
    Sprite* sprite = SpriteAt({0.03f, 0.03f, 8}, render_mode);
    EXPECT_EQ(CountPixels(Render(), kGreen), pixels) << render_mode;
    FreeEntity(sprite);
  }
  AmbientShader(nullptr);
}

TEST_F(SpriteTest, AnUnknownRenderModeKeepsTheLastPlace) {
  Sprite* sprite = SpriteAt({0, 0, 8}, kBatched);
  const Picture before = Render();
  SpriteRenderMode(sprite, 7);
  // In a known mode this would shift the picture by 3 units, or 24 pixels.
  MoveEntity(sprite, 3, 0, 0);
  EXPECT_TRUE(IsSamePicture(Render(), before));
}

TEST_F(SpriteTest, ALoadedSpriteIsAdditiveUnlessItHasAlphaOrAMask) {
  Card(kBlue, 10);
  const std::string file = SaveImage("red.png", Picture(2, 2, kRed));
  // Adding red to the blue card gives magenta, while a sprite that is not additive covers the card
  // and stays red.
  for (const auto& [flags, expected] :
       {std::pair{1, Pixel{255, 0, 255}}, {kAlphaMap, kRed}, {kMasked, kRed}}) {
    Sprite* sprite = LoadSprite(file.c_str(), flags, nullptr);
    PositionEntity(sprite, 0, 0, 5, 0);
    EXPECT_TRUE(IsColor(RenderCentre(), expected)) << flags;
    FreeEntity(sprite);
  }
}

TEST_F(SpriteTest, CopiesShareTheSurfaceAndOtherSpritesDoNot) {
  Sprite *source = CreateSprite(nullptr), *other = CreateSprite(nullptr);
  SpriteSetUserdata(source, other);
  Entity* copy = CopyEntity(source, nullptr);
  EXPECT_EQ(SpriteGetUserdata(source), other);
  EXPECT_EQ(MeshGetUserdata(source), nullptr);
  EXPECT_EQ(SpriteGetUserdata(copy), nullptr);
  EXPECT_STREQ(EntityClass(copy), "Sprite");
  EXPECT_EQ(GetSurface(copy, 1), GetSurface(source, 1));

  // Scales the shared surface after the copy was made. The copy therefore grows from 2 to 6, and
  // sprites created on their own, before or after, stay at 2.
  ScaleMesh(source, 3, 1, 1);
  FreeEntity(source);
  EXPECT_EQ(MeshWidth(copy), 6);
  EXPECT_EQ(MeshWidth(other), 2);
  EXPECT_EQ(MeshWidth(CreateSprite(nullptr)), 2);
}

TEST_F(SpriteTest, ABatchTakesColoursFromTheBrushOrTheVertices) {
  Sprite* sprite = SpriteAt({0, 0, 5}, kBatched);
  EntityColor2(sprite, 1, 0, 0, 0.5f, 0);
  for (int vertex = 0; vertex < 4; ++vertex) VertexColor(GetSurface(sprite, 1), vertex, 0, 1, 0, 0.25f);
  // Over black, the brush's alpha of 0.5 gives 128, also when the colour comes from the vertices.
  // With kAlwaysBlended the vertices' alpha of 0.25 counts instead, which gives 64.
  const std::pair<int, Pixel> cases[] = {
      {0, {128, 0, 0}}, {kVertexColors, {0, 128, 0}}, {kVertexColors | kAlwaysBlended, {0, 64, 0}}};
  for (const auto& [fx, expected] : cases) {
    EntityFX(sprite, fx, 0);
    EXPECT_TRUE(IsColor(RenderCentre(), expected)) << fx;
  }
  ClearSurface(GetSurface(sprite, 1), 1, 1);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite)) << "the plain quad stands in for a cleared surface";
}

TEST_F(SpriteTest, TextureBlendAndOrderEachMakeABatchOfTheirOwn) {
  // The camera is at the origin, which is also where batches are sorted; they must still follow the card.
  Card(kBlue, 10);
  Texture* red = SolidTexture(kRed);
  const auto add = [](Triple position, Texture* texture, int blend, int order) {
    Sprite* sprite = SpriteAt(position, kBatched);
    EntityTexture(sprite, texture, 0, 0, 0);
    EntityBlend(sprite, blend, 0);
    EntityOrder(sprite, order, 0);
  };
  add({-4, 4, 8}, red, 0, 0);
  add({4, 4, 8}, SolidTexture(kGreen), 0, 0);
  add({-4, -4, 8}, red, 3, 0);
  // Order 1 has this sprite drawn before the card, which then covers it although it is further
  // away.
  add({4, -4, 8}, red, 0, 1);
  EXPECT_TRUE(HasQuarters(Render(), {kRed, kGreen, Pixel{255, 0, 255}, kBlue}));
}

TEST_F(SpriteTest, ABatchBehindGlassLooksLikeTheSpritesOwnMesh) {
  Sprite* sprite = SpriteAt({1, 0.5f, 5});
  EntityColor(sprite, 1, 0, 0, 0);
  EntityAlpha(Card(kGreen, 3), 0.5f, 0);
  const Picture own_mesh = Render();
  SpriteRenderMode(sprite, kBatched);
  const Picture batched = Render();
  // Half green over red: the sprite must be drawn before the glass in front of it.
  EXPECT_TRUE(IsColor(batched.At(kWidth / 2 + 10, kHeight / 2 - 5), {128, 128, 0}));
  EXPECT_TRUE(IsSamePicture(batched, own_mesh));
}

TEST_F(SpriteTest, ABatchOutgrows16BitIndicesAndAllocatesNothingOnceGrown) {
  // One sprite for each pixel, and a further row over the first.
  for (int i = 0; i < kWidth * (kHeight + 1); ++i) {
    // At distance 64 a unit is one pixel, so each sprite covers a single pixel once it is scaled
    // by a half. With 4 vertices each, 128 * 128 sprites need 65536, just what 16-bit indices can
    // address; the further row goes past that.
    Sprite* sprite = SpriteAt({i % kWidth - 63.5f, i / kWidth % kHeight - 63.5f, 64}, kBatched);
    ScaleSprite(sprite, 0.5f, 0.5f);
    if (i >= kWidth * kHeight) EntityColor(sprite, 1, 0, 0, 0);
    // Makes the batch while it holds one sprite, so that it has to grow later.
    if (i == 0) RenderWorld();
  }
  const Picture picture = Render();
  // The further row lies at the same depth as the first and is drawn after it, so its red must win
  // there.
  EXPECT_EQ(CountPixels(picture, kRed), kWidth);
  EXPECT_EQ(CountPixels(picture, kWhite), kWidth * (kHeight - 1));
  // glFinish waits until the drawing is complete, so that allocations made while it is carried out
  // are counted too.
  EXPECT_EQ(AllocationsDuring([] { RenderWorld(), glFinish(); }), 0u);
}

}  // namespace
