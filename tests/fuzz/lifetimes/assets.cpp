/*
 * Supplies the fuzzer with images, models and shaders, picked by bytes of its input. Files are
 * written to one shared temporary folder on first use and reused afterwards, so later picks cost
 * only a lookup.
 */
#include "fuzz/lifetimes/assets.h"

#include "fuzz/lifetimes/input.h"
#include "picture.h"
#include "support/model_files/3ds_files.h"
#include "support/model_files/b3d_files.h"
#include "support/model_files/md2_files.h"
#include "support/model_files/x_files.h"
#include "support/temp_folder.h"

namespace lifetimes {
namespace {

// Both variables feed the output, because GL may drop unused ones and setting them would then
// reach nothing.
constexpr const char* kVertexStage = R"(
  attribute vec4 extra;
  uniform mat4 matrix;
  void main() { gl_TexCoord[0] = gl_MultiTexCoord0 + matrix * extra; gl_Position = ftransform(); })";

constexpr const char* kFragmentStage = R"(
  uniform sampler2D image;
  uniform float f1; uniform vec2 f2; uniform vec3 f3; uniform vec4 f4;
  uniform int i1; uniform ivec2 i2; uniform ivec3 i3; uniform ivec4 i4;
  void main() {
    gl_FragColor = texture2D(image, gl_TexCoord[0].xy) + vec4(f1, f3) + vec4(f2, i2) + vec4(i1, i3) + f4 + vec4(i4);
  })";

// Created on the first call and kept until the program ends, so paths into it stay usable.
const TempFolder& Folder() {
  static const TempFolder folder;
  return folder;
}

std::string SaveImage(const char* name, int width, int height) {
  host::Picture picture(width, height);
  std::uint8_t shade = 0;
  // The shade wraps at 256: 37, 74 and so on to 222, then 3.
  for (host::Pixel& pixel : picture.pixels) shade += 37, pixel = {shade, 200, shade, shade};
  picture.SavePng(Folder().Path(name));
  return Folder().Path(name);
}

}  // namespace

const char* AnyHeightmap() {
  static const std::string paths[] = {SaveImage("square.png", 8, 8), SaveImage("cube.png", 12, 2),
                                      SaveImage("odd.png", 5, 7)};
  // The strings are static, so the returned pointer outlives the call.
  return OneOf(paths).c_str();
}

// Only a draw of 15 gives the missing file.
const char* AnyImage() { return Below(16) == 15 ? "missing.png" : AnyHeightmap(); }

const char* AnyModel() {
  using namespace model_files;
  static const std::string paths[] = {Folder().Write("model.b3d", b3d::SkinnedModel(3, 8, 4)),
                                      Folder().Write("short.b3d", b3d::SkinnedModel(1, 4, 1)),
                                      Folder().Write("model.md2", md2::RipplingModel(6, 3)),
                                      Folder().Write("model.3ds", three_ds::SheetModel(2, 2, 2)),
                                      Folder().Write("model.x", x::SheetModel(2, 2, 2)),
                                      "missing.b3d"};
  return OneOf(paths).c_str();
}

Shader* NewShader() {
  static const std::string vertex = Folder().Write("vertex.glsl", kVertexStage),
                           fragment = Folder().Write("fragment.glsl", kFragmentStage);
  // Draws 0 to 3 fall to the default, a working shader from text. In case 7 the vertex stage has
  // no main, so it cannot link.
  switch (Below(8)) {
    case 4: return LoadShader("", vertex.c_str(), fragment.c_str());
    case 5: return LoadShaderVGF("", vertex.c_str(), "missing.glsl", fragment.c_str());
    case 6: return CreateShaderVGF("", kVertexStage, "", "a stage that does not compile");
    case 7: return CreateShader("", "void not_main() {}", kFragmentStage);
    default: return CreateShader("", kVertexStage, kFragmentStage);
  }
}

const char* AnyVariable() {
  // The last name occurs in neither stage, so looking it up finds nothing.
  return OneOf<const char*>({"extra", "matrix", "f1", "f2", "f3", "f4", "i1", "i2", "i3", "i4", "unused"});
}

}  // namespace lifetimes
