#pragma once

#include <cstdint>

#include "core/base/quaternion.h"
#include "loaders/byte_reader.h"

// A B3D chunk is a tag, a size and a payload. Only the sizes of nodes are believed: any other chunk's list of
// records runs until a known tag or the end of the file.
namespace veltrim::b3d {

constexpr std::uint32_t TagID(const char (&text)[5]) {
  return text[0] | text[1] << 8 | text[2] << 16 | text[3] << 24;
}

enum class Tag : std::uint32_t {
  textures = TagID("TEXS"),
  brushes = TagID("BRUS"),
  node = TagID("NODE"),
  animation = TagID("ANIM"),
  mesh = TagID("MESH"),
  vertices = TagID("VRTS"),
  triangles = TagID("TRIS"),
  bone = TagID("BONE"),
  keys = TagID("KEYS"),
  physics = TagID("PHYS"),
};

struct B3dChunkHeader {
  Tag tag;
  std::int32_t size;  ///< Of the payload.
};

inline constexpr int kChunkHeaderSize = sizeof(B3dChunkHeader);

/// The next four bytes, which stay unread.
inline Tag ReadTag(ByteReader in) { return in.Read<Tag>(); }

/// Whether a chunk starts with these bytes.
inline bool NewTag(Tag tag) {
  // This is asked before every record, and the first byte of most is not a letter.
  if (const char first = static_cast<char>(tag); first < 'A' || first > 'V') return false;
  for (const Tag known : {Tag::textures, Tag::brushes, Tag::node, Tag::animation, Tag::mesh, Tag::vertices,
                          Tag::triangles, Tag::bone, Tag::keys, Tag::physics}) {
    if (tag == known) return true;
  }
  return false;
}

inline bool ListGoesOn(const ByteReader& in) { return !in.AtEnd() && !NewTag(ReadTag(in)); }

/// The length of a list whose records have that size. The last one may be cut short.
inline std::size_t CountRecords(ByteReader in, std::uint64_t record_size) {
  std::size_t count = 0;
  for (; ListGoesOn(in); in.Skip(record_size)) ++count;
  return count;
}

inline Quaternion ReadQuaternion(ByteReader& in) {
  return {in.ReadFloat(), in.ReadFloat(), in.ReadFloat(), in.ReadFloat()};
}

/// A file's rotation in GL space, as QuatToMat takes it.
inline Quaternion StoredRotation(const Quaternion& q) { return {-q.w, q.x, q.y, -q.z}; }

}  // namespace veltrim::b3d
