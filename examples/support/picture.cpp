/*
 * Reads the screen into a top-first RGBA picture and writes it as a PNG.
 */
#include "picture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>

#include "opengl.h"

namespace host {

// The size of `pixels` relies on `width` and `height` being declared, and so initialised, before
// it.
Picture::Picture(int picture_width, int picture_height, Pixel fill)
    : width(picture_width), height(picture_height), pixels(width * height, fill) {}

Picture Picture::FromScreen(int width, int height) {
  Picture picture(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes());
  // OpenGL gives the bottom row first. Rows swap in pairs, and an odd middle row stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + width, &picture.At(0, height - 1 - y));
  }
  for (Pixel& pixel : picture.pixels) pixel.alpha = 255;
  return picture;
}

bool Picture::SavePng(const std::string& path) const {
  return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), 0) != 0;
}

}  // namespace host
