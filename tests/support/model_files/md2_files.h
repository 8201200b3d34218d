#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model_files::md2 {

struct Triangle {
  std::array<std::int16_t, 3> vertices, tex_coords;
};

struct Frame {
  std::array<float, 3> scale, translate;
  std::vector<std::array<std::uint8_t, 4>> vertices;  ///< x, y, z and the normal's index.
};

struct Model {
  int skin_width = 128, skin_height = 64;
  std::vector<std::array<std::int16_t, 2>> tex_coords;
  std::vector<Triangle> triangles;
  std::vector<Frame> frames;  ///< At least one, and all with as many vertices.
};

/// The places of the header's 32-bit fields.
enum Field {
  kMagic,
  kVersion,
  kFrameSize = 4,
  kVertices = 6,
  kTexCoords,
  kTriangles,
  kFrames = 10,
  kTexCoordsAt = 12,
  kTrianglesAt,
  kFramesAt,
  kEndAt = 16
};

std::string File(const Model& model);
std::string WithField(std::string file, Field field, int value);

/// A whole file: a strip that ripples, with about twice as many triangles as vertices, since it has two
/// sides.
std::string RipplingModel(int vertices, int frames);

}  // namespace model_files::md2
