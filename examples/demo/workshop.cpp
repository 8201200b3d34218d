/*
 * Paints pictures from functions and has the engine load them as textures, voxel materials and
 * planets, and builds sheets whose vertices a function places. The three painters differ in
 * picture size and loader but share LoadPainted, which samples, saves, loads and deletes. Noise
 * gives paint functions a pattern that tiles, built from ever finer random grids.
 */
#include "workshop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>

#include "picture.h"

namespace demo {
namespace {

float Lerp(float from, float to, float amount) { return from + (to - from) * amount; }

// The same cell gives the same value on every call, from 0 to 1 inclusive. Taking the remainder
// makes column `cells` equal column 0, which is what lets the noise tile. `cells` must be above 0.
float RandomAt(int column, int row, int cells) {
  std::uint32_t bits = column % cells * 0x9e3779b1u + row % cells * 0x85ebca77u + cells;
  bits = (bits ^ bits >> 15) * 0xc2b2ae3du;
  return (bits >> 16) / 65535.0f;
}

float SmoothRandom(float u, float v, int cells) {
  const float x = (u - std::floor(u)) * cells, y = (v - std::floor(v)) * cells;
  const int column = static_cast<int>(x), row = static_cast<int>(y);
  // The slope is 0 at both ends, so neighbouring cells meet without a crease.
  const auto ease = [](float t) { return t * t * (3 - 2 * t); };
  const auto along = [&](int r) {
    return Lerp(RandomAt(column, r, cells), RandomAt(column + 1, r, cells), ease(x - column));
  };
  return Lerp(along(row), along(row + 1), ease(y - row));
}

std::uint8_t Byte(float value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

/// Materials and heightmaps come only from files, so the picture goes through a temporary one.
template <class Load>
auto LoadPainted(int width, int height, const std::function<Color(float, float)>& paint, const Load& load) {
  host::Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Samples lie at pixel centres: a picture 4 wide is painted at u = 0.125, 0.375, 0.625 and
      // 0.875.
      const Color color = paint((x + 0.5f) / width, (y + 0.5f) / height);
      picture.At(x, y) = {Byte(color.red), Byte(color.green), Byte(color.blue), Byte(color.alpha)};
    }
  }
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("veltrim-" + std::to_string(std::random_device()()) + ".png");
  picture.SavePng(file.string());
  auto* loaded = load(file.string().c_str());
  // The loader has to be done with the file by the time it returns.
  std::filesystem::remove(file);
  return loaded;
}

}  // namespace

Color Mix(Color from, Color to, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  return {Lerp(from.red, to.red, amount), Lerp(from.green, to.green, amount),
          Lerp(from.blue, to.blue, amount), Lerp(from.alpha, to.alpha, amount)};
}

// Alpha stays as it is. Results may exceed 1; Byte cuts them off when they are painted.
Color Shade(Color color, float brightness) {
  return {color.red * brightness, color.green * brightness, color.blue * brightness, color.alpha};
}

void Tint(Entity* entity, Color color) {
  EntityColor2(entity, color.red, color.green, color.blue, color.alpha, 0);
}

float Noise(float u, float v, int cells) {
  constexpr int kOctaves = 5;
  float sum = 0.5f;
  for (int octave = 0; octave < kOctaves; ++octave) {
    // Octaves weigh 1/2, 1/4 and so on to 1/32, each on a grid twice as fine. Together they stray
    // from 0.5 by less than 0.5, so the sum stays within 0 to 1.
    sum += (SmoothRandom(u, v, cells << octave) - 0.5f) / (2 << octave);
  }
  return sum;
}

Texture* PaintTexture(int size, int flags, const std::function<Color(float, float)>& paint) {
  return LoadPainted(size, size, paint, [&](const char* file) { return LoadTexture(file, flags); });
}

Material* PaintMaterial(int size, int flags, const std::function<Color(Point)>& paint) {
  const auto paint_tiles = [&](float u, float v) {
    // The slices along z are stacked down one tall picture. With size 64, pixel row 100 is row 36
    // of slice 1, so y is 2 * 36.5 / 64 - 1 = 0.14 and z is 2 * 1.5 / 64 - 1 = -0.95.
    const float tile = std::floor(v * size);
    return paint({2 * u - 1, 2 * (v * size - tile) - 1, 2 * (tile + 0.5f) / size - 1});
  };
  return LoadPainted(size, size * size, paint_tiles,
                     [&](const char* file) { return LoadMaterial(file, flags, size, size, 0, size); });
}

Geosphere* SculptPlanet(int size, const std::function<float(float, float)>& height_at) {
  const auto grey = [&](float u, float v) { return Shade({1, 1, 1}, height_at(u, v)); };
  return LoadPainted(size, size / 2, grey, [](const char* file) { return LoadGeosphere(file, nullptr); });
}

Mesh* CreateSheet(int columns, int rows, const Shape& shape, Entity* parent) {
  Mesh* sheet = CreateMesh(parent);
  Surface* surface = CreateSurface(sheet, nullptr);
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const int corner = AddVertex(surface, 0, 0, 0, static_cast<float>(column) / columns,
                                   static_cast<float>(row) / rows, 0);
      if (row == 0 || column == 0) continue;
      // Vertices are numbered row by row. With 16 columns, corner 18 has 1 above it, and its quad
      // is 0, 1, 18 and 17.
      const int above = corner - (columns + 1);
      AddTriangle(surface, above - 1, above, corner);
      AddTriangle(surface, above - 1, corner, corner - 1);
    }
  }
  ReshapeSheet(sheet, shape);
  return sheet;
}

void ReshapeSheet(Mesh* sheet, const Shape& shape) {
  Surface* surface = GetSurface(sheet, 1);
  for (int vertex = 0; vertex < CountVertices(surface); ++vertex) {
    // Texture coordinates are read but not changed, so a sheet can be reshaped any number of
    // times.
    const Point at = shape(VertexU(surface, vertex, 0), VertexV(surface, vertex, 0));
    VertexCoords(surface, vertex, at.x, at.y, at.z);
  }
  UpdateNormals(sheet);
}

}  // namespace demo
