// A post effect in three passes: blur the bright parts across, blur them down, and add them to the picture.

#include "glow.h"

namespace demo {
namespace {

constexpr const char* kQuad = R"(
  varying vec2 at;
  void main() {
    at = gl_MultiTexCoord0.xy;
    gl_Position = ftransform();
  })";

constexpr const char* kBlur = R"(
  uniform sampler2D picture;
  uniform bool is_first;
  varying vec2 at;
  void main() {
    vec2 stride = is_first ? vec2(0.003, 0) : vec2(0, 0.005);
    vec4 sum = vec4(0);
    for (float tap = -8.0; tap <= 8.0; ++tap) {
      vec3 color = texture2D(picture, at + tap * stride).rgb;
      if (is_first) color *= smoothstep(0.93, 1.0, max(color.r, max(color.g, color.b)));
      sum += exp(-tap * tap / 24.0) * vec4(color, 1);
    }
    gl_FragColor = sum / sum.a;
  })";

// Screening keeps channels within 0 to 1: 0.5 under a full glow gives 1 - 0.5 * 0.4 = 0.8. In a
// corner the dot product is 0.5, which takes off a fifth.
constexpr const char* kCombine = R"(
  uniform sampler2D picture, glow;
  varying vec2 at;
  void main() {
    vec3 lit = 1.0 - (1.0 - texture2D(picture, at).rgb) * (1.0 - 0.6 * texture2D(glow, at).rgb);
    gl_FragColor = vec4(lit * (1.0 - 0.4 * dot(at - 0.5, at - 0.5)), 1);
  })";

constexpr int kAcross = 0, kDown = 1, kToScreen = 2, kPassCount = 3;
constexpr int kBytes = 8, kColorTarget = 1, kPictureUnit = 0, kGlowUnit = 1;
constexpr float kBlurScale = 0.25f;

void CreateChain(Camera* camera, Shader* blur, Shader* combine) {
  PostFX* fx = CreatePostFX(camera, kPassCount);
  for (int pass = 0; pass < kPassCount; ++pass) {
    PostFXAddRenderTarget(fx, pass, 1, 0, kBytes, pass == kAcross ? 1 : kBlurScale);
  }
  for (const int pass : {kAcross, kDown}) {
    PostFXShader(fx, pass, blur);
    PostFXShaderPass(fx, pass, "is_first", pass == kAcross);
    // Pass n reads target n: 0 holds the full-size picture, 1 and 2 the blurs at the smaller
    // scale.
    PostFXBuffer(fx, pass, pass, kColorTarget, kPictureUnit);
  }
  PostFXShader(fx, kToScreen, combine);
  PostFXBuffer(fx, kToScreen, kAcross, kColorTarget, kPictureUnit);
  PostFXBuffer(fx, kToScreen, kToScreen, kColorTarget, kGlowUnit);
}

}  // namespace

std::function<void()> BuildGlow(Camera* camera) {
  Shader* blur = CreateShader("blur", kQuad, kBlur);
  Shader* combine = CreateShader("combine", kQuad, kCombine);
  // The picture sampler needs no such call, as GLSL uniforms start at 0, which is kPictureUnit.
  SetInteger(combine, "glow", kGlowUnit);
  HideEntity(camera);

  // An effect keeps its size and ends with its camera, so each size gets a copy of the camera.
  return [=] {
    if (Entity* earlier = GetChild(camera, 1)) FreeEntity(earlier);
    Camera* copy = CopyEntity(camera, camera);
    // The copy hangs from the camera itself, so an offset of its own would come on top of the
    // camera's.
    PositionEntity(copy, 0, 0, 0, 0);
    RotateEntity(copy, 0, 0, 0, 0);
    CreateChain(copy, blur, combine);
  };
}

}  // namespace demo
