/*
 * Reads chunk headers and the small colour and percentage payloads, and moves past unwanted
 * chunks, all on the caller's stream, which only goes forward.
 */
#include "loaders/3ds/chunks.h"

#include "core/base/truncate.h"

namespace veltrim::load3ds {
namespace {

constexpr std::uint32_t kHeaderSize = 6;

float ReadByteChannel(ByteReader& stream) { return stream.ReadByte() / 255.0f; }

float ReadFloatChannel(ByteReader& stream) {
  const float value = stream.ReadFloat();
  // Rounds down to steps of 1/255, so 0.5 gives 127/255, just as the byte 127 does. NaN fails the
  // comparison and gives 0.
  return value > 0 ? std::trunc(std::min(value, 1.0f) * 255) / 255 : 0;
}

}  // namespace

std::optional<ChunkHeader3ds> ReadChunk(ByteReader& stream) {
  const std::uint64_t start = stream.position();
  const auto id = stream.Read<ChunkId>();
  const auto size = stream.Read<std::uint32_t>();
  // The size includes the header: a chunk at 100 with size 20 ends at 120.
  if (size >= kHeaderSize) return ChunkHeader3ds{id, start + size};
  stream.Skip(stream.Remaining());
  return std::nullopt;
}

void SkipChunk(ByteReader& stream, const ChunkHeader3ds& chunk) {
  if (chunk.end > stream.position()) stream.Seek(chunk.end);
}

std::optional<Color> ReadRGB(ByteReader& stream, const ChunkHeader3ds& chunk) {
  switch (chunk.id) {
    case ChunkId::byte_color:
    case ChunkId::linear_byte_color:
      // Braces fix the order of the three reads from left to right, which a call's parentheses
      // would not.
      return Color{ReadByteChannel(stream), ReadByteChannel(stream), ReadByteChannel(stream)};
    case ChunkId::float_color:
    case ChunkId::linear_float_color:
      return Color{ReadFloatChannel(stream), ReadFloatChannel(stream), ReadFloatChannel(stream)};
    default: SkipChunk(stream, chunk); return std::nullopt;
  }
}

int ReadPercent(ByteReader& stream, const ChunkHeader3ds& chunk) {
  switch (chunk.id) {
    case ChunkId::short_percent: return stream.Read<std::int16_t>();
    case ChunkId::float_percent: return TruncateToInt(stream.ReadFloat());
    default: SkipChunk(stream, chunk); return 0;
  }
}

}  // namespace veltrim::load3ds
