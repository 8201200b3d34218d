/*
 * Draws a card in four colours through chains of post-processing passes and checks the resulting
 * pixels. Filter supplies the shaders with their inputs on units 1 and 2, and Chain gives each
 * pass a target of its own and feeds it back to that pass on unit 1. The expected colours are
 * worked out so that a skipped, reordered or clamped step would show.
 */
#include <string>

#include "opengl.h"
#include "support/stage_fixture.h"

namespace {

constexpr Pixel kCyan{0, 255, 255}, kMagenta{255, 0, 255};

/// In `body`, a and b are the inputs on units 1 and 2.
Shader* Filter(const std::string& body) {
  const std::string fragment =
      "uniform sampler2D first, second; uniform int step; void main() {"
      "vec4 a = texture2D(first, gl_TexCoord[0].xy);"
      "vec4 b = texture2D(second, gl_TexCoord[0].xy);" +
      body + "}";
  Shader* shader =
      CreateShader("", "void main() { gl_Position = ftransform(); gl_TexCoord[0] = gl_MultiTexCoord0; }",
                   fragment.c_str());
  // The units must match the last argument of PostFXBuffer, or the shader would sample the wrong
  // picture.
  SetInteger(shader, "first", 1);
  SetInteger(shader, "second", 2);
  return shader;
}

class PostFXTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    card = Card();
    EntityTexture(card, FourColorTexture(), 0, 0, 0);
  }

  /// Each pass has one target, which it reads as `a`.
  PostFX* Chain(const std::vector<Shader*>& shaders, int format = 8, float later_scale = 1) {
    PostFX* fx = CreatePostFX(camera, static_cast<int>(shaders.size()));
    for (int pass = 0; pass < static_cast<int>(shaders.size()); ++pass) {
      // The first target keeps the full size, so only the later passes are scaled.
      PostFXAddRenderTarget(fx, pass, 1, 0, format, pass == 0 ? 1 : later_scale);
      PostFXBuffer(fx, pass, pass, 1, 1);
      PostFXShader(fx, pass, shaders[pass]);
    }
    return fx;
  }

  Mesh* card;
};

TEST_F(PostFXTest, RunsItsPassesInOrderAtAnyScale) {
  // Step 0 drops blue and step 1 inverts, so red becomes cyan and yellow becomes blue. In the
  // other order, red would end up green.
  Shader* shader = Filter("gl_FragColor = step == 0 ? vec4(a.rg, 0, 1) : vec4(1) - a;");
  for (const float scale : {1.f, 0.5f, 2.f}) {
    PostFX* fx = Chain({shader, shader}, 8, scale);
    PostFXShaderPass(fx, 0, "step", 0);
    PostFXShaderPass(fx, 1, "step", 1);
    EXPECT_TRUE(HasQuarters(Render(), {kCyan, kMagenta, kWhite, kBlue})) << scale;
  }
}

TEST_F(PostFXTest, FloatTargetsKeepValuesAboveOne) {
  const std::vector shaders{Filter("gl_FragColor = vec4(4);"), Filter("gl_FragColor = a / 5.0;")};
  for (const int format : {0, 16, 32}) {
    Chain(shaders, format);
    // Float targets keep the 4, and 4 / 5 * 255 = 204. With format 0 it is clamped to 1, which
    // leaves 255 / 5 = 51.
    EXPECT_NEAR(RenderCentre().red, format ? 204 : 51, 1) << format;
  }
}

TEST_F(PostFXTest, ReadsFurtherColorTargetsAndDepth) {
  ShadeEntity(card,
              CreateShader("", "", "void main() { gl_FragData[0] = vec4(1); gl_FragData[1] = vec4(0.4); }"));
  PostFX* fx = CreatePostFX(camera, 1);
  PostFXAddRenderTarget(fx, 0, 9, 1, 8, 1);
  // Colour targets count from 1, so 2 is the one that holds 0.4, or 102 of 255. Target 0 on the
  // next line is the depth.
  PostFXBuffer(fx, 0, 0, 2, 1);
  PostFXBuffer(fx, 0, 0, 0, 2);
  PostFXShader(fx, 0, Filter("gl_FragColor = vec4(a.r, b.r, 0, 1);"));
  EXPECT_TRUE(IsColor(RenderCentre(), {102, 204, 0}));
}

TEST_F(PostFXTest, KeepsAClampedFrameOfAFreedTextureAndDrawsInItsFirstViewport) {
  const std::string strip = SaveImage("strip.png", Cells(3, 2, {kRed, kGreen, kCyan}));
  Texture* frames = LoadAnimTexture(strip.c_str(), 1, 2, 2, 0, 3);
  CameraViewport(camera, 64, 0, 64, 64);
  PostFX* fx = CreatePostFX(camera, 1);
  // The effect keeps the viewport the camera had when it was created, so only one quarter changes
  // although the camera now covers everything.
  CameraViewport(camera, 0, 0, kWidth, kHeight);
  // Frame 7 of three is clamped to the last, which is cyan. The effect still has it after the
  // texture is freed.
  PostFXTexture(fx, 0, frames, 0, 7);
  FreeTexture(frames);
  EXPECT_TRUE(HasQuarters(Render(), {kRed, kGreen, kBlue, kCyan}));
}

TEST_F(PostFXTest, CopiesFaithfullyWhateverWasDrawnLast) {
  // Fog, vertex colours and additive blending are all in use when the copy is made, and none of
  // them may tint it.
  CameraFogMode(camera, 1);
  CameraFogRange(camera, -10, 20);
  EntityFX(card, kVertexColors, 0);
  EntityBlend(card, 3, 0);
  const Picture direct = Render();
  PostFX* fx = CreatePostFX(camera, 1);
  PostFXAddRenderTarget(fx, 0, 1, 0, 8, 1);
  PostFXBuffer(fx, 0, 0, 0, 0);
  EXPECT_TRUE(IsSamePicture(Render(), direct));
  // The second frame also shows whether the copy left any state behind that disturbs normal
  // drawing.
  EXPECT_TRUE(IsSamePicture(Render(), direct));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
}

TEST_F(PostFXTest, IgnoresWhatDoesNotExistAndStillCallsTheHost) {
  // Static, because the callback is a plain function pointer and its lambda cannot capture a
  // local. It is cleared in case the test runs more than once.
  static std::vector<int> calls;
  calls.clear();
  CreatePostFX(camera, -1);
  PostFX* fx = CreatePostFX(camera, 2);
  PostFXAddRenderTarget(fx, 0, 10, 0, 8, 1);
  PostFXAddRenderTarget(fx, 0, 1, 0, 8, 0);
  PostFXShaderPass(fx, 0, "step", 1);
  PostFXTexture(fx, 0, SolidTexture(kWhite), 0, 0);
  // Only passes 0 and 1 exist, so the calls for -1 and 2 must have no effect.
  for (const int pass : {-1, 0, 1, 2}) {
    PostFXBuffer(fx, 1, pass, 0, 0);
    PostFXFunction(fx, pass, [](int number) { calls.push_back(number); });
  }
  EXPECT_TRUE(HasQuarters(Render(), kFourColors));
  EXPECT_EQ(calls, (std::vector{0, 1}));

  PostFXAddRenderTarget(fx, 1, 1, 1, 8, 1);
  // Pass 1 has one colour target, so asking for its second must leave the picture alone.
  PostFXBuffer(fx, 1, 1, 2, 0);
  EXPECT_TRUE(HasQuarters(Render(), kFourColors));
}

TEST_F(PostFXTest, RestsOnceItsCameraIsFreed) {
  PostFX* fx = Chain({Filter("gl_FragColor = vec4(1);")});
  EXPECT_TRUE(IsColor(RenderCentre(), kWhite));
  FreeEntity(camera);
  CreateCamera(nullptr);
  // The effect outlives its camera: it can still be changed, but it no longer filters, not even
  // for the new camera.
  PostFXAddRenderTarget(fx, 0, 1, 0, 8, 1);
  EXPECT_TRUE(HasQuarters(Render(), kFourColors));
}

}  // namespace
