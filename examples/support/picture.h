#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct Pixel {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;
};

/// RGBA pixels, top row first.
struct Picture {
  Picture(int picture_width, int picture_height, Pixel fill = {});

  /// The bottom-left block of the current GL read buffer, with alpha made opaque.
  static Picture FromScreen(int width, int height);

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
  unsigned char* Bytes() { return &pixels.data()->red; }

  bool SavePng(const std::string& path) const;

  int width, height;
  std::vector<Pixel> pixels;
};

}  // namespace host
