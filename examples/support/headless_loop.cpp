/*
 * Plays an example without a window and turns the last frame into a PNG. RunHeadless opens the
 * context, builds the scene and steps it, then SaveScreen reads the buffer back, halves it and
 * writes it. SaveScreen and HadNoGLError also serve the C examples, and need a current context.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "headless_context.h"
#include "loop_backends.h"
#include "opengl.h"
#include "picture.h"

namespace host {
namespace {

bool Fail(const std::string& reason) {
  std::cerr << reason << '\n';
  return false;
}

/// Averages each block of four pixels.
Picture Halved(const Picture& large) {
  Picture half(large.width / 2, large.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
        int sum = 0;
        // `i` visits (0, 0), (1, 0), (0, 1) and (1, 1) within the block.
        for (int i = 0; i < 4; ++i) sum += large.At(2 * x + i % 2, 2 * y + i / 2).*channel;
        // Adding 2 rounds to the nearest: a sum of 11 gives 13 / 4 = 3. The largest sum, 1020,
        // gives 255 and still fits.
        half.At(x, y).*channel = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

bool IsBlank(const Picture& picture) {
  const Pixel first = picture.pixels.front();
  return std::all_of(picture.pixels.begin(), picture.pixels.end(), [&](Pixel pixel) {
    return pixel.red == first.red && pixel.green == first.green && pixel.blue == first.blue;
  });
}

}  // namespace

bool HadNoGLError() { return glGetError() == GL_NO_ERROR || Fail("OpenGL reported an error."); }

bool RunHeadless(const Example& example, const Options& options) {
  // The picture is drawn at twice its size, for smooth edges.
  const int width = 2 * kScreenWidth, height = 2 * kScreenHeight;
  if (!OpenHeadlessContext(width, height)) return Fail("This system offers no OpenGL context.");
  Graphics3D(width, height);
  const Scene scene = example.build(options.arguments);
  if (!scene.camera) return false;

  // Collisions and trails need every frame drawn, but nobody sees those before the last.
  Resize(scene, width / 16, height / 16);
  const int frames = options.frames.value_or(kDefaultFrames);
  for (int frame = 1; frame <= frames; ++frame) {
    // Earlier frames use 160 x 90 pixels. The full size is set before the step, so that `resized`
    // has run when the last frame is drawn.
    if (frame == frames) Resize(scene, width, height);
    Advance(scene, frame);
    RenderWorld();
  }
  const bool saved = SaveScreen(width, height, options.picture);
  ClearWorld(1, 1);
  // Asking for GL errors first reports them even when saving has failed.
  return HadNoGLError() && saved;
}

bool SaveScreen(int width, int height, const std::string& path) {
  const Picture picture = Halved(Picture::FromScreen(width, height));
  if (!picture.SavePng(path)) return Fail("Cannot write " + path);
  std::cout << std::filesystem::absolute(path).string() << '\n';
  // A picture of one colour is still written and its path printed, but counts as a failure.
  return IsBlank(picture) ? Fail("The picture shows nothing.") : true;
}

}  // namespace host
