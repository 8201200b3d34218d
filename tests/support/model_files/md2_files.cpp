/*
 * Writes an MD2 file from a Model: the lists are turned into bytes first, because the header in
 * front of them holds their places and sizes. RipplingModel fills in a Model and hands it to File,
 * and WithField changes one header field of a finished file.
 */
#include "support/model_files/md2_files.h"

#include <cmath>

#include "support/model_files/bytes.h"

namespace model_files::md2 {
namespace {

template <class Container>
int Count(const Container& container) {
  return static_cast<int>(container.size());
}

}  // namespace

std::string File(const Model& model) {
  std::string tex_coords, triangles, frames;
  for (const auto& pair : model.tex_coords) tex_coords += Bytes(pair);
  for (const Triangle& triangle : model.triangles) triangles += Bytes(triangle);
  for (const Frame& frame : model.frames) {
    frames += Bytes(frame.scale, frame.translate, std::array<char, 16>{"frame"});
    for (const auto& vertex : frame.vertices) frames += Bytes(vertex);
  }
  // The header is 17 fields of 4 bytes, hence 68. Skins and GL commands have a count of 0, so
  // their places merely repeat that of the texture coordinates and the end.
  const int tex_coords_at = 68, triangles_at = tex_coords_at + Count(tex_coords);
  const int frames_at = triangles_at + Count(triangles), end = frames_at + Count(frames);
  // The frame size is an average, which is right only if the frames have equally many vertices: 40
  // bytes plus 4 for each. No frames at all would divide by zero.
  return "IDP2" + Bytes(8, model.skin_width, model.skin_height, Count(frames) / Count(model.frames)) +
         Bytes(0, Count(model.frames[0].vertices), Count(model.tex_coords), Count(model.triangles), 0,
               Count(model.frames)) +
         Bytes(tex_coords_at, tex_coords_at, triangles_at, frames_at, end, end) + tex_coords + triangles +
         frames;
}

std::string WithField(std::string file, Field field, int value) {
  // Fields are numbered in steps of 4 bytes, so kFrames, 10, replaces bytes 40 to 43.
  return file.replace(sizeof value * field, sizeof value, Bytes(value));
}

std::string RipplingModel(int vertices, int frames) {
  using Index = std::int16_t;
  using Byte = std::uint8_t;
  Model model;
  // The index has 16 bits, so `vertices` may be 32,767 at most.
  for (Index vertex = 0; vertex < vertices; ++vertex) {
    model.tex_coords.push_back(
        {Index(vertex % 2 * model.skin_width), Index(vertex * model.skin_height / vertices)});
    if (vertex < 2) continue;
    // From the third vertex on, each one closes a triangle with the two before it. The back has
    // the opposite winding, so 10 vertices give 16 triangles.
    const std::array<Index, 3> front{Index(vertex - 2), Index(vertex - 1), vertex},
        back{front[2], front[1], front[0]};
    model.triangles.push_back({front, front});
    model.triangles.push_back({back, back});
  }
  for (int number = 0; number < frames; ++number) {
    // Maps the bytes to about -1.28 to 1.27, with 128 at 0.
    Frame& frame = model.frames.emplace_back(Frame{{0.01f, 0.01f, 0.01f}, {-1.28f, -1.28f, -1.28f}, {}});
    for (int vertex = 0; vertex < vertices; ++vertex) {
      const int y = vertex * 255 / vertices;
      // Stays between 38 and 218, so it fits a byte.
      const float x = 78 + vertex % 2 * 100 + 40 * std::sin(0.05f * y + 0.3f * number);
      frame.vertices.push_back({Byte(x), Byte(y), 128, 84});
    }
  }
  return File(model);
}

}  // namespace model_files::md2
