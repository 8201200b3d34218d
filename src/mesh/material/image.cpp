/*
 * Decodes an image file into memory through stb_image and cuts blocks of pixels out of it. Loading
 * ends either with pixels and their size or with 0 x 0, which HasCells refuses; CopyCell makes no
 * check of its own and relies on HasCells having passed.
 */
#include "mesh/material/image.h"

#include <cstdint>
#include <cstring>

#include "core/base/file.h"

// Static, so that a host with its own copy of the decoder never meets ours.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_THREAD_LOCALS
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>

namespace veltrim {

Image::Image(const std::string& path, int channels) : channels_(channels) {
  if (path.empty()) return;
  std::optional<File> file = File::ReadFile(path);
  // The kernel's pseudo-files claim to be empty, and reading one can block.
  if (!file || file->size() == 0) return;
  int channels_in_file;
  // The decoder converts to `channels` bytes a pixel whatever the file holds, so the file's own
  // count goes unused.
  pixels_.reset(stbi_load_from_file(file->fp(), &width_, &height_, &channels_in_file, channels));
  if (!pixels_) width_ = height_ = 0;
}

void Image::Free::operator()(unsigned char* pixels) const { stbi_image_free(pixels); }

bool Image::HasCells(int cell_width, int cell_height, int count) const {
  // Zero sizes are ruled out before the divisions, and the product is 64-bit so that it cannot
  // overflow. A 70 x 32 image has 4 x 2 = 8 cells of 16 x 16; the 6 columns left over are ignored.
  return cell_width > 0 && cell_height > 0 && count > 0 &&
         std::int64_t{width_ / cell_width} * (height_ / cell_height) >= count;
}

void Image::CopyCell(int cell_width, int cell_height, int number, unsigned char* target) const {
  // With 4 columns of 16 x 16 cells, cell 5 starts at pixel (16, 16).
  const int columns = width_ / cell_width;
  CopyPixels(pixels(), width_, cell_width * (number % columns), cell_height * (number / columns), target,
             cell_width, cell_height, channels_);
}

void CopyPixels(const unsigned char* source, unsigned source_width, unsigned x, unsigned y,
                unsigned char* target, unsigned width, unsigned height, unsigned bytes_per_pixel) {
  const std::size_t row_bytes = std::size_t{width} * bytes_per_pixel;
  for (std::size_t row = 0; row < height; ++row) {
    std::memcpy(target + row * row_bytes, source + (x + source_width * (y + row)) * bytes_per_pixel,
                row_bytes);
  }
}

}  // namespace veltrim
