/*
 * Lays textures on a card in front of the camera and reads how they are placed, filtered, blended,
 * masked and reflected. A texture's settings, such as its position or blend mode, can change after
 * it has been laid and take effect in the next render. Layers are combined in order, starting from
 * the card's colour, and a layer set on the entity takes the place of the same layer on its
 * surfaces. The cube map tests turn the camera and the card together, so that the reflected
 * direction is known.
 */
#include <algorithm>

#include "support/stage_fixture.h"

namespace {

class TextureLayersTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    card = Card();
  }

  Texture* Lay(Texture* texture, int layer = 0) {
    EntityTexture(card, texture, 0, layer, 0);
    return texture;
  }

  /// Puts the card in front of the camera, turned as given, wherever that looks.
  void Look(float pitch, float yaw, float card_yaw = 0) {
    // As a child of the camera, the card is placed in the camera's space, so turning the camera
    // afterwards carries it along.
    EntityParent(card, camera, 0);
    PositionEntity(card, 0, 0, 5, 0);
    RotateEntity(card, 0, card_yaw, 0, 0);
    RotateEntity(camera, pitch, yaw, 0, 0);
  }

  Mesh* card = nullptr;
};

// The faces in the order of the strip from left to right, so an index here is also a face number.
const std::vector<Pixel> kCubeFaces{kRed, kGreen, kBlue, kYellow, kGrey, {0, 255, 255}};

TEST_F(TextureLayersTest, TheImageIsUprightUntilItIsMovedScaledOrTurned) {
  const struct {
    float u, v, angle, u_scale, v_scale;
    Quarters expected;
  } cases[] = {{0, 0, 0, 1, 1, kFourColors},
               {0.5f, 0, 0, 1, 1, {kGreen, kRed, kYellow, kBlue}},
               {0, 0, 0, 2, 1, {kRed, kRed, kBlue, kBlue}},
               {0, 0.25f, 0, 1, 2, {kBlue, kYellow, kRed, kGreen}},
               {0, 0, 90, 1, 1, {kGreen, kYellow, kRed, kBlue}},
               {0.5f, 0, 90, 2, 1, {kRed, kRed, kGreen, kGreen}}};
  Texture* texture = Lay(FourColorTexture());
  for (const auto& c : cases) {
    PositionTexture(texture, c.u, c.v);
    RotateTexture(texture, c.angle);
    ScaleTexture(texture, c.u_scale, c.v_scale);
    // The reference points into the array, so the difference of the addresses is the case's index.
    EXPECT_TRUE(HasQuarters(Render(), c.expected)) << "case " << &c - cases;
  }
}

TEST_F(TextureLayersTest, EachAxisRepeatsUnlessItIsClamped) {
  const std::pair<int, Quarters> cases[] = {{0, {kYellow, kBlue, kGreen, kRed}},
                                            {kClampU, {kBlue, kBlue, kRed, kRed}},
                                            {kClampV, {kGreen, kRed, kGreen, kRed}}};
  for (const auto& [flags, expected] : cases) {
    PositionTexture(Lay(FourColorTexture(flags)), 0.5f, 0.5f);
    EXPECT_TRUE(HasQuarters(Render(), expected)) << "flags " << flags;
  }
}

TEST_F(TextureLayersTest, MipmapsAverageADistantImageAndANearOneIsSmoothed) {
  const Picture checks = Cells(2, 16, {kWhite, kBlack, kBlack, kWhite});
  // The image repeats about 769 times across the screen, several times within one pixel, so only
  // an average of all its cells can come out evenly grey.
  ScaleTexture(Lay(TextureOf(checks)), 0.0013f, 0.0013f);
  EXPECT_EQ(CountPixels(Render(), kGrey), kWidth * kHeight);

  ClearTextureFilters();
  // A new texture is made because the filters apply when a texture is created. Without mipmaps a
  // pixel picks up single texels, and plain black appears.
  ScaleTexture(Lay(TextureOf(checks)), 0.0013f, 0.0013f);
  EXPECT_GT(CountPixels(Render(), kBlack), kWidth * kHeight / 4);

  Lay(TextureOf(Cells(2, 1, {kWhite, kBlack})));
  // The centre lies between a white texel and a black one, so smoothing gives the middle value.
  EXPECT_TRUE(IsColor(RenderCentre(), kGrey, 4));
}

TEST_F(TextureLayersTest, BlendModesCombineWithTheColourBelow) {
  // The colour below is (204, 204, 102). Mode 1 mixes by alpha, (200 + 204) / 2 = 202; 2
  // multiplies, 200 * 0.8 = 160; 3 adds and stops at 255; 4 is a dot product, equal in all
  // channels; 5 doubles the product. An unknown mode such as 9 multiplies.
  const std::pair<int, Pixel> cases[] = {{0, {200, 150, 50}},  {1, {202, 177, 76}},  {2, {160, 120, 20}},
                                         {3, {255, 255, 152}}, {4, {145, 145, 145}}, {5, {255, 240, 40}},
                                         {9, {160, 120, 20}}};
  EntityColor(card, 0.8f, 0.8f, 0.4f, 0);
  Texture* texture = Lay(SolidTexture({200, 150, 50, 128}));
  for (const auto& [blend, expected] : cases) {
    TextureBlend(texture, blend);
    EXPECT_TRUE(IsColor(RenderCentre(), expected)) << "blend " << blend;
  }
}

TEST_F(TextureLayersTest, LayersStackInOrderAndTheEntitysReplaceTheSurfaces) {
  Brush* brush = CreateBrush(1, 1, 1);
  Texture* added = SolidTexture({0, 0, 200});
  TextureBlend(added, 3);
  BrushTexture(brush, SolidTexture(kRed), 0, 0);
  BrushTexture(brush, added, 0, 2);
  PaintMesh(card, brush);
  FreeBrush(brush);
  Lay(SolidTexture(kGrey), 7);
  // Red plus 200 of blue, then halved by the grey of layer 7: (255, 0, 200) becomes (128, 0, 100).
  EXPECT_TRUE(IsColor(RenderCentre(), {128, 0, 100}));

  Texture* green = Lay(SolidTexture(kGreen), 0);
  EXPECT_TRUE(IsColor(RenderCentre(), {0, 128, 100}));
  FreeTexture(green);
  // Freeing the entity's texture uncovers the surface's red in layer 0 again.
  EXPECT_TRUE(IsColor(RenderCentre(), {128, 0, 100}));
}

TEST_F(TextureLayersTest, EntityTextureReachesDescendantsWhenRecursive) {
  Pivot* top = CreatePivot(nullptr);
  // The card is a grandchild of the top pivot, so the recursion has to go deeper than one level.
  EntityParent(card, CreatePivot(top), 1);
  EntityTexture(top, SolidTexture(kRed), 0, 0, 0);
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
  EntityTexture(top, SolidTexture(kRed), 0, 0, 1);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

TEST_F(TextureLayersTest, ImageAlphaBlendsInTheFirstLayerAndMasksInTheLast) {
  // Alphas of 0.4 and 0.6 lie on either side of the masking threshold: the first is cut out, the
  // second stays and is drawn opaque.
  const Pixel faint{255, 0, 0, 102}, strong{255, 0, 0, 153};
  const Pixel faint_on_blue{102, 0, 153}, strong_on_blue{153, 0, 102};
  const struct {
    int flags, layer;
    Pixel left, right;
  } cases[] = {{0, 0, kRed, kRed},
               {kAlphaMap, 0, faint_on_blue, strong_on_blue},
               {kMasked, 0, kBlue, kRed},
               {kAlphaMap, 1, kRed, kRed},
               {kMasked, 1, kBlue, kRed}};
  CameraClsColor(camera, 0, 0, 1);
  for (const auto& c : cases) {
    Texture* texture = Lay(TextureOf(Cells(2, 16, {faint, strong}), c.flags), c.layer);
    EXPECT_TRUE(HasQuarters(Render(), {c.left, c.right, c.left, c.right})) << c.flags << " in " << c.layer;
    // Empties the layer again, so that a later case in another layer has nothing below or above
    // it.
    FreeTexture(texture);
  }

  // A mask that is not in the last layer has no effect, so the transparent red still shows.
  Lay(SolidTexture(faint, kMasked), 0);
  Lay(SolidTexture(kWhite), 1);
  EXPECT_TRUE(IsColor(RenderCentre(), kRed));
}

TEST_F(TextureLayersTest, ASphereMapFollowsTheNormalsLitOrNot) {
  FreeEntity(card);
  card = CreateSphere(16, nullptr);
  PositionEntity(card, 0, 0, 10, 0);
  TurnEntity(card, 40, 100, 20, 0);
  // At distance 10 a zoom of 10 shows one unit either way, so the sphere of radius 1 fills the
  // picture.
  CameraZoom(camera, 10);
  AmbientLight(1, 1, 1);
  Lay(FourColorTexture(kSphereMap));
  for (int fx : {0, kFullBright}) {
    EntityFX(card, fx, 0);
    // The sphere is turned at odd angles, yet the image stays upright, because it is looked up by
    // the normals as the camera sees them.
    EXPECT_TRUE(HasQuarters(Render(), kFourColors)) << "effects " << fx;
  }
}

TEST_F(TextureLayersTest, ACubeMapMirrorsTheWorldBehindTheCamera) {
  const struct {
    float pitch, yaw;
  } looking_away_from_face[] = {{0, -90}, {0, 180}, {0, 90}, {0, 0}, {90, 0}, {-90, 0}};
  Texture* cube = Lay(TextureOf(Cells(6, 4, kCubeFaces), kCubeMap));
  // The strip is 24 pixels wide, but the reported size is that of a single face.
  EXPECT_EQ(TextureWidth(cube), 4);
  EXPECT_EQ(TextureHeight(cube), 4);
  for (int face = 0; face < 6; ++face) {
    Look(looking_away_from_face[face].pitch, looking_away_from_face[face].yaw);
    EXPECT_TRUE(IsColor(RenderCentre(), kCubeFaces[face])) << "face " << face;
  }
}

TEST_F(TextureLayersTest, CubeModeChoosesBetweenReflectionAndNormal) {
  Texture* cube = Lay(TextureOf(Cells(6, 4, kCubeFaces), kCubeMap));
  ScaleEntity(card, 1, 1, 1, 0);
  Look(0, 0, 35);
  // Turning the card by 35 degrees turns the reflection by 70, past the 45 where the next face
  // begins. The normal turns by just 35 and stays on face 3.
  EXPECT_TRUE(IsColor(RenderCentre(), kCubeFaces[2]));
  SetCubeMode(cube, 2);
  EXPECT_TRUE(IsColor(RenderCentre(), kCubeFaces[3]));
}

TEST_F(TextureLayersTest, ACubeStripWithSpareColumnsIsCutAlongItsRealRows) {
  const Picture exact = Cells(6, 4, kCubeFaces);
  Picture wider(exact.width + 5, exact.height);
  // The rows are 29 pixels long, of which the faces use 24. Reading them as rows of 24 would shift
  // each row against the one above and mix the colours.
  for (int y = 0; y < exact.height; ++y) std::copy_n(&exact.At(0, y), exact.width, &wider.At(0, y));

  Lay(TextureOf(exact, kCubeMap));
  const Picture expected = Render();
  Lay(TextureOf(wider, kCubeMap));
  EXPECT_TRUE(IsSamePicture(Render(), expected));
}

}  // namespace
