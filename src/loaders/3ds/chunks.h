#pragma once

#include <cstdint>
#include <optional>

#include "core/base/color.h"
#include "loaders/byte_reader.h"

namespace veltrim::load3ds {

enum class ChunkId : std::uint16_t {
  float_color = 0x0010,
  byte_color = 0x0011,
  linear_byte_color = 0x0012,
  linear_float_color = 0x0013,
  short_percent = 0x0030,
  float_percent = 0x0031,

  main = 0x4D4D,
  editor = 0x3D3D,
  named_object = 0x4000,
  triangle_mesh = 0x4100,
  vertex_list = 0x4110,
  face_list = 0x4120,
  face_material_group = 0x4130,
  mapping_coordinates = 0x4140,

  material = 0xAFFF,
  material_name = 0xA000,
  ambient_color = 0xA010,
  diffuse_color = 0xA020,
  specular_color = 0xA030,
  shininess = 0xA040,
  texture_map_1 = 0xA200,
  texture_map_2 = 0xA33A,
  map_file = 0xA300,
  map_u_scale = 0xA354,
  map_v_scale = 0xA356,
  map_u_offset = 0xA358,
  map_v_offset = 0xA35A,
  map_rotation = 0xA35C,
};

struct ChunkHeader3ds {
  ChunkId id;
  std::uint64_t end;  ///< From the start of the file, which may be shorter.
};

/// None at the end of the file. A chunk smaller than its own header counts as the end.
std::optional<ChunkHeader3ds> ReadChunk(ByteReader& stream);
/// Goes on to the chunk's end, and never back.
void SkipChunk(ByteReader& stream, const ChunkHeader3ds& chunk);

/// A colour chunk's payload, in steps of 1/255. Any other chunk is skipped and gives none.
std::optional<Color> ReadRGB(ByteReader& stream, const ChunkHeader3ds& chunk);
/// A percentage chunk's payload. Any other chunk is skipped and gives 0.
int ReadPercent(ByteReader& stream, const ChunkHeader3ds& chunk);

}  // namespace veltrim::load3ds
