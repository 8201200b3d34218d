/*
 * Paints cards with brushes and checks the colour that reaches the screen. A brush's settings are
 * copied when it is applied, so the tests change or free the brush afterwards and expect the card
 * to stay as it was. The rest pins down how an entity's own settings combine with those of its
 * surfaces: colours and alphas multiply, a blend mode of the entity wins, and effects add up.
 * Expected pixels are worked out from the card, the brush and the background.
 */
#include "support/stage_fixture.h"

namespace {

class BrushTest : public StageTest {
 protected:
  void TearDown() override {
    FreeBrush(brush);
    StageTest::TearDown();
  }

  // Runs when the fixture is constructed, before SetUp, so creating a brush must not depend on the
  // stage.
  Brush* brush = CreateBrush(1, 1, 1);
};

TEST_F(BrushTest, PaintingCopiesTheBrush) {
  const struct {
    const char* name;
    void (*paint)(Mesh*, Brush*);
  } cases[] = {{"PaintEntity", PaintEntity},
               {"PaintMesh", PaintMesh},
               {"PaintSurface", [](Mesh* mesh, Brush* with) { PaintSurface(GetSurface(mesh, 1), with); }}};
  for (const auto& c : cases) {
    Mesh* card = Card();
    BrushFX(brush, kFullBright);
    BrushColor(brush, 1, 0.5f, 1);
    BrushTexture(brush, SolidTexture(kYellow), 0, 7);
    c.paint(card, brush);
    BrushColor(brush, 0, 0, 0);
    // Yellow times (1, 0.5, 1) is (255, 128, 0). Black would mean that the card still refers to
    // the brush.
    EXPECT_TRUE(IsColor(RenderCentre(), {255, 128, 0})) << c.name;
    FreeEntity(card);
  }
}

TEST_F(BrushTest, CreateSurfaceAndTheGettersCopyToo) {
  Texture* texture = SolidTexture(kYellow);
  BrushTexture(brush, texture, 0, 3);
  Mesh* card = Card(kRed);
  Surface* surface = CreateSurface(card, brush);
  BrushTexture(brush, SolidTexture(kBlue), 0, 3);

  Brush* of_surface = GetSurfaceBrush(surface);
  EXPECT_EQ(GetBrushTexture(of_surface, 3), texture);
  Brush* of_entity = GetEntityBrush(card);
  BrushColor(of_entity, 0, 0, 0);
  FreeBrush(of_surface);
  FreeBrush(of_entity);
  // The added surface has no triangles, so the red comes from the card's first one. Blackening and
  // freeing the fetched brushes must not affect it.
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

TEST_F(BrushTest, BadLayersAndNullTexturesAreIgnored) {
  Mesh* card = Card();
  Texture* red = SolidTexture(kRed);
  Texture* blue = SolidTexture(kBlue);
  BrushTexture(brush, red, 0, 0);
  EntityTexture(card, red, 0, 0, 0);

  // Null leaves the layer as it is and does not empty it.
  BrushTexture(brush, nullptr, 0, 0);
  EntityTexture(card, nullptr, 0, 0, 0);
  // Valid layers run from 0 to 7, so 8 is the first one past the end.
  for (int layer : {-1, 8, 1000}) {
    BrushTexture(brush, blue, 0, layer);
    EntityTexture(card, blue, 0, layer, 0);
    EXPECT_EQ(GetBrushTexture(brush, layer), nullptr);
  }
  EXPECT_EQ(GetBrushTexture(brush, 0), red);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

TEST_F(BrushTest, ColoursAndAlphasOfEntityAndSurfaceMultiply) {
  Mesh* card = Card({255, 128, 255});
  EntityAlpha(card, 0.8f, 0);
  BrushColor(brush, 1, 1, 0.25f);
  BrushAlpha(brush, 0.5f);
  PaintMesh(card, brush);
  // The alphas give 0.8 * 0.5 = 0.4 over black. Red is 255 * 0.4 = 102, green 128 * 0.4 = 51, and
  // blue 255 * 0.25 * 0.4 is about 26.
  EXPECT_TRUE(IsColor(RenderCentre(), {102, 51, 26}));
}

TEST_F(BrushTest, BlendModesMeetTheBackgroundAndTheEntitysComesFirst) {
  const struct {
    int entity_blend, surface_blend;
    float alpha;
    Pixel expected;
  } cases[] = {{0, 0, 1, {200, 100, 0}}, {0, 0, 0.5f, {151, 101, 51}}, {1, 3, 0.5f, {151, 101, 51}},
               {0, 2, 1, {80, 40, 0}},   {0, 3, 1, {255, 202, 102}},   {3, 0, 0.5f, {202, 152, 102}},
               {2, 3, 1, {80, 40, 0}}};
  CameraClsColor(camera, 0.4f, 0.4f, 0.4f);
  Mesh* card = Card({200, 100, 0});
  for (const auto& c : cases) {
    EntityBlend(card, c.entity_blend, 0);
    EntityAlpha(card, c.alpha, 0);
    BrushBlend(brush, c.surface_blend);
    // Painting has to follow EntityBlend, which also resets the blend mode of the surfaces.
    PaintMesh(card, brush);
    EXPECT_TRUE(IsColor(RenderCentre(), c.expected)) << c.entity_blend << " on " << c.surface_blend;
  }
}

TEST_F(BrushTest, EntityBlendAlsoOverwritesTheSurfaces) {
  CameraClsColor(camera, 0, 0, 1);
  Mesh* card = Card(kRed);
  BrushBlend(brush, 3);
  PaintMesh(card, brush);
  EXPECT_TRUE(IsColor(RenderCentre(), {255, 0, 255}));
  EntityBlend(card, 0, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

TEST_F(BrushTest, SurfaceShininessIsScaledByTheEntitysOrByItself) {
  const struct {
    float entity, surface;
    std::uint8_t highlight;
  } cases[] = {{0, 0, 0}, {0.4f, 0, 102}, {0, 0.5f, 64}, {0.8f, 0.5f, 102}};
  CreateLight(1, nullptr);
  // Black reflects no diffuse light, which leaves just the highlight to measure.
  Mesh* card = Card(kBlack);
  EntityFX(card, 0, 0);
  for (const auto& c : cases) {
    EntityShininess(card, c.entity, 0);
    BrushShininess(brush, c.surface);
    PaintMesh(card, brush);
    EXPECT_TRUE(IsColor(RenderCentre(), {c.highlight, c.highlight, c.highlight}));
  }
}

TEST_F(BrushTest, FullBrightTakesNothingFromTheLights) {
  AmbientLight(0.2f, 0, 0);
  LightColor(CreateLight(1, nullptr), 0, 0.5f, 1);
  Mesh* card = Card(kGrey);
  EntityFX(card, 0, 0);
  // Ambient and light add up to (0.2, 0.5, 1), which scales the grey of 128 to 26, 64 and 128.
  EXPECT_TRUE(IsColor(RenderCentre(), {26, 64, 128}));

  BrushFX(brush, kFullBright);
  BrushShininess(brush, 1);
  PaintMesh(card, brush);
  EXPECT_TRUE(IsColor(RenderCentre(), kGrey));
}

TEST_F(BrushTest, VertexColoursReplaceTheBrushAndBlendOnlyWhenAskedTo) {
  const struct {
    int fx;
    Pixel expected;
  } cases[] = {{kFullBright, kRed},
               {kFullBright | kVertexColors, kGreen},
               {kVertexColors, {0, 128, 0}},
               {kFullBright | kVertexColors | kAlwaysBlended, {0, 64, 191}}};
  CameraClsColor(camera, 0, 0, 1);
  Mesh* card = Card(kRed);
  MeshColor(card, 0, 1, 0, 0.25f);
  for (const auto& c : cases) {
    EntityFX(card, c.fx, 0);
    EXPECT_TRUE(IsColor(RenderCentre(), c.expected)) << "effects " << c.fx;
  }
}

TEST_F(BrushTest, FlatShadingSpreadsTheFirstCornersColour) {
  Mesh* card = Card();
  VertexColor(GetSurface(card, 1), 0, 1, 0, 0, 1);
  EntityFX(card, kFullBright | kVertexColors, 0);
  // The centre is halfway along the diagonal between the red corner and a white one, so it is
  // their average.
  EXPECT_TRUE(IsColor(RenderCentre(), {255, 128, 128}));
  EntityFX(card, kFullBright | kVertexColors | kFlatShaded, 0);
  EXPECT_EQ(CountPixels(Render(), kRed), kWidth * kHeight);
}

TEST_F(BrushTest, FogAndBackFaceCullingCanBeSwitchedOff) {
  CameraFogMode(camera, 1);
  CameraFogColor(camera, 0, 0, 1);
  CameraFogRange(camera, 0, 10);
  Mesh* card = Card(kRed);
  // The card at distance 5 is halfway into the fog from 0 to 10.
  EXPECT_TRUE(IsColor(RenderCentre(), {128, 0, 128}));
  EntityFX(card, kFullBright | kNoFog, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));

  TurnEntity(card, 0, 180, 0, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kBlack));
  BrushFX(brush, kTwoSided);
  PaintMesh(card, brush);
  // Still red and free of fog, so the surface's effect joins the entity's effects and does not
  // replace them.
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

}  // namespace
