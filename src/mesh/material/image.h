#pragma once

#include <memory>
#include <string>
#include <vector>

namespace veltrim {

/// Decoded 8-bit pixels, top row first. An image that could not be read is 0 x 0.
class Image {
 public:
  static constexpr int kGrey = 1, kRgba = 4;

  /// `path` is one that File::ResourceFilePath gave; nothing is printed for an empty one.
  Image(const std::string& path, int channels);

  explicit operator bool() const { return pixels_ != nullptr; }
  const unsigned char* pixels() const { return pixels_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

  /// Whether the image can be cut into `count` cells of that size, left to right and then downwards.
  bool HasCells(int cell_width, int cell_height, int count) const;
  /// Copies one of those cells, tightly packed.
  void CopyCell(int cell_width, int cell_height, int number, unsigned char* target) const;

 private:
  struct Free {
    void operator()(unsigned char* pixels) const;
  };

  std::unique_ptr<unsigned char, Free> pixels_;
  int width_ = 0, height_ = 0, channels_;
};

/// Transparent black pixels.
inline std::vector<unsigned char> RgbaBuffer(int width, int height) {
  return std::vector<unsigned char>(std::size_t{Image::kRgba} * width * height);
}

/// Copies the block whose top-left pixel is (x, y) into a tightly packed target. It must lie in the source.
void CopyPixels(const unsigned char* source, unsigned source_width, unsigned x, unsigned y,
                unsigned char* target, unsigned width, unsigned height, unsigned bytes_per_pixel);

}  // namespace veltrim
