/*
 * Checks how textures are loaded, shared, cut into frames and released, mostly by the pixel a
 * textured card leaves in a rendered frame. Images are written to files first and their paths go
 * to LoadTexture, LoadAnimTexture or LoadBrush. Loads of one path with equal final flags give the
 * same object, so the order of loads, filter changes and releases within a test decides what comes
 * back.
 */
#include <algorithm>

#include "opengl.h"
#include "support/gl_queries.h"
#include "support/stage_fixture.h"

namespace {

class TextureTest : public StageTest {
 protected:
  /// What the card shows of one frame.
  static Pixel Shown(Texture* texture, int frame = 0) {
    Mesh* card = Card();
    EntityTexture(card, texture, frame, 0, 0);
    const Pixel centre = RenderCentre();
    FreeEntity(card);
    return centre;
  }

  /// Three cells by two, of 8 pixels each.
  std::string SaveSheet(const std::string& name) const {
    return SaveImage(name, Cells(3, 8, {kRed, kGreen, kBlue, kYellow, kGrey, kBlack}));
  }
};

TEST_F(TextureTest, AFileIsLoadedOnceForEachSetOfFinalFlags) {
  const std::string path = SaveImage("wall.png", Picture(6, 3));
  Texture* texture = LoadTexture(path.c_str(), 0);
  EXPECT_EQ(TextureName(texture), path);
  EXPECT_EQ(TextureWidth(texture), 6);
  EXPECT_EQ(TextureHeight(texture), 3);

  // Flags of 0 end up equal to these, because the filters in force add them. Once the filters are
  // cleared below, 0 stays 0 and no longer matches.
  EXPECT_EQ(LoadTexture(path.c_str(), 1 | kMipmapped), texture);
  // Cells of 2 by 3 would fit this 6 by 3 image, yet the whole image already loaded comes back:
  // the cut is no part of what is matched.
  EXPECT_EQ(LoadAnimTexture(path.c_str(), 0, 2, 3, 0, 3), texture);
  EXPECT_EQ(TextureWidth(texture), 6);
  EXPECT_NE(LoadTexture(path.c_str(), kAlphaMap), texture);

  ClearTextureFilters();
  EXPECT_NE(LoadTexture(path.c_str(), 0), texture);
}

TEST_F(TextureTest, FiltersMatchPartOfThePathInTheSameCase) {
  const Picture clear_red(2, 2, {255, 0, 0, 0});
  // Loaded before the filter is set. Filters act at load time, so this one stays opaque red.
  Texture* earlier = LoadTexture(SaveImage("grass0.png", clear_red).c_str(), 0);
  TextureFilter("grass", kMasked);
  // With alpha 0 and the masked flag the texels are dropped, which leaves the black background.
  EXPECT_TRUE(IsColor(Shown(LoadTexture(SaveImage("grass1.png", clear_red).c_str(), 0)), kBlack));
  EXPECT_TRUE(IsColor(Shown(LoadTexture(SaveImage("Grass2.png", clear_red).c_str(), 0)), kRed));
  EXPECT_TRUE(IsColor(Shown(earlier), kRed));
}

TEST_F(TextureTest, MissingImagesShareOneEmptyTexture) {
  testing::internal::CaptureStdout();
  Texture* missing = LoadTexture("nowhere/one.png", 0);
  const std::string messages = testing::internal::GetCapturedStdout();
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" test.
  EXPECT_EQ(messages.rfind("Error: Can't Find Document File 'nowhere/one.png'", 0), 0u) << messages;
  EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 2) << messages;

  EXPECT_STREQ(TextureName(missing), "");
  EXPECT_EQ(LoadTexture("nowhere/two.png", 0), missing);
}

TEST_F(TextureTest, ATextureWithoutAnImageDrawsAsNone) {
  const auto junk = [&](const char* name) { return files.Write(name, "not an image"); };
  for (Texture* empty : {LoadTexture(junk("plain.png").c_str(), 0),  //
                         LoadTexture(junk("cube.png").c_str(), kCubeMap),
                         LoadAnimTexture(junk("strip.png").c_str(), 0, 8, 8, 0, 4)}) {
    EXPECT_EQ(TextureWidth(empty), 0);
    EXPECT_EQ(TextureHeight(empty), 0);
    EXPECT_TRUE(IsColor(Shown(empty, 3), kWhite));
  }

  Texture* created = CreateTexture(64, 32, 0);
  // A texture from CreateTexture outlives this call, whereas the loaded strip in the last test is
  // released by the same call.
  ClearWorld(0, 1);
  EXPECT_EQ(TextureWidth(created), 64);
  EXPECT_EQ(TextureHeight(created), 32);
  EXPECT_TRUE(IsColor(Shown(created), kWhite));
  FreeTexture(created);
}

TEST_F(TextureTest, FramesAreCutRowByRowFromTheFirstCellAndClamped) {
  Texture* strip = LoadAnimTexture(SaveSheet("sheet.png").c_str(), 0, 8, 8, 1, 5);
  EXPECT_EQ(TextureWidth(strip), 8);
  EXPECT_EQ(TextureHeight(strip), 8);
  // The first-frame argument of 1 does not shift the cut: frame 0 is still the red cell. With five
  // frames the last is grey, so 9 is clamped to 4 and -5 to 0.
  const std::pair<int, Pixel> frames[] = {{-5, kRed}, {0, kRed}, {2, kBlue}, {3, kYellow}, {9, kGrey}};
  for (const auto& [frame, color] : frames) EXPECT_TRUE(IsColor(Shown(strip, frame), color)) << frame;
}

TEST_F(TextureTest, TooFewFramesOrFramesThatDoNotFitGiveTheWholeImage) {
  // The sheet is 24 by 16. Widths of 25, heights of 17 and seven cells of 8 by 8 are just too
  // many, and 65536 * 65536 would wrap to 0 in 32 bits.
  const struct {
    int width, height, count;
  } cases[] = {{8, 8, 2},  {0, 8, 3}, {8, 0, 3},          {-8, -8, 3},          {25, 8, 3},
               {8, 17, 3}, {8, 8, 7}, {1, 1, 0x7fffffff}, {65536, 65536, 65536}};
  const std::string path = SaveSheet("sheet.png");
  for (const auto& c : cases) {
    Texture* texture = LoadAnimTexture(path.c_str(), 0, c.width, c.height, 0, c.count);
    EXPECT_EQ(TextureWidth(texture), 24) << c.count << " of " << c.width << " x " << c.height;
    EXPECT_EQ(TextureHeight(texture), 16);
    EXPECT_TRUE(IsColor(Shown(texture, 2), Shown(texture, 0)));
    // Path and flags are the same in each case, so without this the next load would return this
    // texture and test nothing.
    FreeTexture(texture);
  }
}

TEST_F(TextureTest, LoadBrushRepeatsTheImageForAllWhoUseIt) {
  const std::string path = SaveImage("four.png", Cells(2, 16, {kRed, kGreen, kBlue, kYellow}));
  Brush* brush = LoadBrush(path.c_str(), 0, 1, 0.5f);
  Texture* texture = LoadTexture(path.c_str(), 0);
  EXPECT_EQ(GetBrushTexture(brush, 0), texture);
  FreeBrush(brush);

  EntityTexture(Card(), texture, 0, 0, 0);
  // Red and green again in the lower half show that the v scale of 0.5 went to the shared texture:
  // this card never had the brush, which is already freed.
  EXPECT_TRUE(HasQuarters(Render(), {kRed, kGreen, kRed, kGreen}));
}

TEST_F(TextureTest, AFreedTextureLeavesEmptyLayersAndNoGlNames) {
  // The plus turns the lambda into a function pointer; without it the list would hold two
  // different types and not compile.
  for (void (*release)(Texture*) : {FreeTexture, +[](Texture*) { ClearWorld(0, 1); }}) {
    const int names_before = CountGlTextures();
    Texture* strip = LoadAnimTexture(SaveSheet("sheet.png").c_str(), kAlphaMap, 8, 8, 0, 6);
    Brush* brush = CreateBrush(1, 1, 1);
    BrushTexture(brush, strip, 2, 0);
    Mesh* card = Card(kYellow);
    PaintMesh(card, brush);
    EntityTexture(card, strip, 1, 1, 0);
    EXPECT_TRUE(IsColor(RenderCentre(), kBlack));

    release(strip);
    EXPECT_EQ(CountGlTextures(), names_before);

    // It is likely to get the freed texture's address and GL name.
    Texture* successor = SolidTexture(kBlue);
    EXPECT_EQ(GetBrushTexture(brush, 0), nullptr);
    // A layer still holding the old pointer could pick up the blue successor, and the card would
    // not be plain yellow.
    EXPECT_TRUE(IsColor(RenderCentre(), kYellow));
    FreeTexture(successor);
    FreeBrush(brush);
    FreeEntity(card);
  }
}

}  // namespace
