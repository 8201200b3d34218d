/*
 * Moves pixels between textures, memory buffers, the window and cameras, in colour and in depth.
 * Results are judged largely by drawing the texture back over the screen, so a copy has to be
 * drawable as well as correct. Drawing it renders the world again, so whatever a test still wants
 * from the window must be read before that.
 */
#include <string>

#include "support/stage_fixture.h"

namespace {

// The card's picture with its two rows swapped: a copy of rendered pixels starts with the bottom
// row, but a texture is drawn with its first row on top.
constexpr Quarters kUpsideDown{kBlue, kYellow, kRed, kGreen};

class RenderToTextureTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    card = Card();
    EntityTexture(card, FourColorTexture(kClampU | kClampV), 0, 0, 0);
  }
  void TearDown() override {
    for (Texture* texture : created) FreeTexture(texture);
    StageTest::TearDown();
  }

  Texture* Create(int width, int height, int flags = 0) {
    // TearDown frees what is listed here, so a test must not free such a texture itself.
    return created.emplace_back(CreateTexture(width, height, flags));
  }

  /// Draws the texture over the whole screen. One that is larger than that needs its mipmaps.
  static Picture Shown(Texture* texture, Shader* shader = nullptr) {
    Mesh* screen = Card(kWhite, 2);
    EntityTexture(screen, texture, 0, 0, 0);
    ShadeEntity(screen, shader);
    Picture picture = Render();
    FreeEntity(screen);
    return picture;
  }

  /// In GL's axes.
  static Pixel Toward(Texture* cube, const std::string& direction) {
    // The direction is the same for the whole screen, so one pixel is enough to read the result.
    const std::string source =
        "uniform samplerCube cube; void main() { gl_FragColor = textureCube(cube, vec3(" + direction +
        ")); }";
    return Shown(cube, CreateShader("", "", source.c_str())).At(64, 64);
  }

  Mesh* card;
  std::vector<Texture*> created;
};

TEST_F(RenderToTextureTest, PixelsGoInAndComeBack) {
  Picture given = Cells(2, 150, {kYellow, kRed, kGreen, kBlue}), read(300, 300);
  Texture* texture = Create(300, 300);
  BufferToTex(texture, given.Bytes(), 0);
  TexToBuffer(texture, read.Bytes(), 0);
  EXPECT_TRUE(IsSamePicture(read, given));
  EXPECT_TRUE(HasQuarters(Shown(texture), {kYellow, kRed, kGreen, kBlue}));
}

TEST_F(RenderToTextureTest, TheFirstCopyOfTheWindowsTopLeftIsDrawable) {
  Texture *whole = Create(kWidth, kHeight), *corner = Create(32, 32);
  RenderWorld();
  BackBufferToTex(whole, 0);
  BackBufferToTex(corner, 0);
  EXPECT_TRUE(HasQuarters(Shown(whole), kUpsideDown));
  // A scale of 0.05 repeats the 32 texels 20 times across the screen. That samples the smaller
  // mipmaps, which must hold the copied red too.
  ScaleTexture(corner, 0.05f, 0.05f);
  EXPECT_TRUE(HasQuarters(Shown(corner), {kRed, kRed, kRed, kRed}));
}

TEST_F(RenderToTextureTest, ATextureTakesColorAndDepthInTurnWithoutTouchingTheWindow) {
  Texture* texture = Create(512, 512);
  Camera* eye = CreateCamera(nullptr);
  CameraViewport(eye, 0, 0, 512, 512);
  HideEntity(eye);
  Card(kWhite, 9);
  // The second round takes the texture from colour back to depth.
  for (int round = 0; round < 2; ++round) {
    DepthBufferToTex(texture, eye);
    const Picture depth = Shown(texture);
    // 204 of 255 is 0.8, or 1 - 1/5: the depth at distance 5 with a near plane at 1 and a remote
    // far plane.
    EXPECT_TRUE(IsColor(depth.At(64, 64), {204, 204, 204}));
    CameraToTex(texture, eye, 0);
    EXPECT_TRUE(IsSamePicture(Screen(), depth));
    EXPECT_TRUE(HasQuarters(Shown(texture), kUpsideDown));
  }
}

TEST_F(RenderToTextureTest, CopiesTheWindowsDepth) {
  Texture* texture = Create(kWidth, kHeight);
  MoveEntity(card, -5, 0, 0);
  RenderWorld();
  DepthBufferToTex(texture, nullptr);
  const Pixel at_card{204, 204, 204};
  EXPECT_TRUE(HasQuarters(Shown(texture), {at_card, kWhite, at_card, kWhite}));
  ScaleTexture(texture, 0.001f, 0.001f);
  // Strong shrinking averages both halves: (204 + 255) / 2 is about 230.
  EXPECT_TRUE(IsColor(Shown(texture).At(64, 64), {230, 230, 230}, 6));
}

TEST_F(RenderToTextureTest, FillsTheChosenFaceOfACubeMap) {
  HideEntity(card);
  Picture green(16, 16, kGreen);
  for (const bool from_window : {false, true}) {
    Texture* cube = Create(16, 16, kCubeMap);
    const auto fill = [&](int face, float red, float blue) {
      SetCubeFace(cube, face);
      CameraClsColor(camera, red, 0, blue);
      RenderWorld();
      from_window ? BackBufferToTex(cube, 0) : CameraToTex(cube, camera, 0);
    };
    fill(4, 1, 0);
    EXPECT_TRUE(IsColor(Toward(cube, "0, -1, 0"), kRed));
    BufferToTex(cube, green.Bytes(), 0);
    fill(0, 0, 1);
    // Neither number names a face, so the magenta and the green must go nowhere and the three
    // filled faces keep their colours.
    for (const int no_face : {-1, 6}) {
      fill(no_face, 1, 1);
      BufferToTex(cube, green.Bytes(), 0);
    }
    EXPECT_TRUE(IsColor(Toward(cube, "0, -1, 0"), kRed));
    EXPECT_TRUE(IsColor(Toward(cube, "0, 1, 0"), kGreen));
    EXPECT_TRUE(IsColor(Toward(cube, "-1, 0, 0"), kBlue));
  }
}

TEST_F(RenderToTextureTest, TexturesThatCanHoldNoSuchImageRaiseNoError) {
  Picture buffer(4, 4, kRed);
  created.push_back(LoadMaterial(SaveImage("tiles.png", Picture(4, 4)).c_str(), 0, 2, 2, 0, 4));
  Create(0, 0), Create(-4, 4), Create(1 << 20, 1), Create(4, 2, kCubeMap);
  for (Texture* texture : created) {
    TexToBuffer(texture, buffer.Bytes(), 0);
    BufferToTex(texture, buffer.Bytes(), 0);
    BackBufferToTex(texture, 0);
    CameraToTex(texture, camera, 0);
    DepthBufferToTex(texture, camera);
    DepthBufferToTex(texture, nullptr);
  }
  Texture* depth = Create(4, 4);
  DepthBufferToTex(depth, nullptr);
  TexToBuffer(depth, buffer.Bytes(), 0);
  // The buffer is not refilled after the loop, so 16 red pixels prove that neither the loop nor
  // the depth texture wrote anything else into it.
  EXPECT_EQ(CountPixels(buffer, kRed), 16);
}

}  // namespace
