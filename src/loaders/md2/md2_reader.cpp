/*
 * Loads an MD2 model as a mesh with one surface. The header is checked against the size of the
 * file before anything is built, and the later reads rely on that. Triangles and the first frame
 * are unpacked into the surface; further frames become animation keys that point into the file's
 * bytes, which they share and keep alive. The frames lie one after another, so a single reader
 * passes through them in order.
 */
#include <cstddef>
#include <iterator>

#include "core/base/file.h"
#include "loaders/byte_reader.h"
#include "loaders/md2/md2_normals.h"
#include "loaders/readers.h"

namespace veltrim::loadMD2 {
namespace {

constexpr std::int32_t kMagic = 0x32504449;  // "IDP2"
constexpr std::int32_t kVersion = 8;

struct Md2Header {
  std::int32_t magic, version, skinwidth, skinheight, framesize;
  std::int32_t num_skins, num_vertices, num_st, num_tris, num_glcmds, num_frames;
  std::int32_t ofs_skins, ofs_st, ofs_tris, ofs_frames, ofs_glcmds, ofs_end;
};

struct Md2TexCoord {
  std::int16_t s, t;
};

struct Md2Triangle {
  std::uint16_t vertices[3], tex_coords[3];
};

/// Followed by its vertices.
struct Md2Frame {
  float scale[3], translate[3];
  char name[16];
};

struct Md2FrameVertex {
  std::uint8_t x, y, z, normal;
};

// Works on a copy of the reader, so the caller's position does not change. A negative offset turns
// into a huge unsigned one, which Seek limits to the end, where only a count of 0 still passes
// Holds.
ByteReader From(ByteReader file, std::int32_t offset) {
  file.Seek(offset);
  return file;
}

/// Exporters are careless with the fields that the reader has no use for, so those are not looked at.
bool IsSound(const Md2Header& header, const ByteReader& file) {
  if (header.magic != kMagic || header.version != kVersion) return false;
  // The vertex count has to be known as not negative before it goes into the unsigned product
  // below.
  if (header.num_frames < 1 || header.num_vertices < 0 || header.num_vertices > Geometry::kMaxVertices)
    return false;
  // A frame is 40 bytes and 4 for each vertex: 440 bytes for 100 vertices.
  const std::size_t frame_size = sizeof(Md2Frame) + header.num_vertices * sizeof(Md2FrameVertex);
  return From(file, header.ofs_st).Holds(header.num_st, sizeof(Md2TexCoord)) &&
         From(file, header.ofs_tris).Holds(header.num_tris, sizeof(Md2Triangle)) &&
         From(file, header.ofs_frames).Holds(header.num_frames, frame_size);
}

/// A vertex keeps the texture coordinates of the last triangle that names it.
void ReadTriangles(const Md2Header& header, const ByteReader& file, Geometry& geometry) {
  ByteReader in = From(file, header.ofs_tris);
  for (int triangle = 0; triangle < header.num_tris; ++triangle) {
    const auto [vertices, tex_coords] = in.Read<Md2Triangle>();
    // A triangle with a missing vertex is dropped whole, whereas a missing texture coordinate
    // below only leaves that corner's values as they were.
    if (*std::max_element(vertices, vertices + 3) >= header.num_vertices) continue;
    geometry.AddTriangle({vertices[2], vertices[1], vertices[0]});
    for (int corner = 0; corner < 3; ++corner) {
      if (tex_coords[corner] >= header.num_st) continue;
      ByteReader table = From(file, header.ofs_st);
      table.Skip(tex_coords[corner] * sizeof(Md2TexCoord));
      const auto [s, t] = table.Read<Md2TexCoord>();
      // Texture coordinates are in pixels of the skin: 64 on a skin 256 wide becomes 0.25.
      geometry.uvs0[2 * vertices[corner]] = static_cast<float>(s) / header.skinwidth;
      geometry.uvs0[2 * vertices[corner] + 1] = static_cast<float>(t) / header.skinheight;
    }
  }
}

/// The shape keeps the file's bytes alive.
PackedShape ReadFrame(ByteReader& in, int vertex_count, const std::shared_ptr<const std::string>& bytes) {
  // The shape uses the file's vertex records as they are, so their size must be the step that
  // PackedShape takes.
  static_assert(sizeof(Md2FrameVertex) == PackedShape::kBytesPerVertex);
  const auto frame = in.Read<Md2Frame>();
  // Reading the vertices also moves `in` to the next frame, which lets the caller call this once
  // for each frame in turn.
  const std::string_view vertices = in.ReadBytes(vertex_count * sizeof(Md2FrameVertex));
  // The pointer shares ownership of the whole string but points at this frame's vertices, so
  // nothing is copied.
  return {{bytes, reinterpret_cast<const std::uint8_t*>(vertices.data())},
          vertex_count,
          Vector::At(frame.scale).FlipZ(),
          Vector::At(frame.translate).FlipZ()};
}

/// Only the first frame's normals are ever drawn.
void Unpack(const PackedShape& shape, Geometry& geometry) {
  for (int vertex = 0; vertex < shape.vertex_count; ++vertex) {
    geometry.SetPosition(vertex, shape.Position(vertex));
    // The normal is the last of a vertex's 4 bytes: for vertex 5, byte 5 * 4 + 3 = 23. An index
    // past the table leaves the normal as it was.
    const std::size_t index =
        shape.bytes.get()[vertex * sizeof(Md2FrameVertex) + offsetof(Md2FrameVertex, normal)];
    if (index < std::size(md2_normal_table)) geometry.SetNormal(vertex, md2_normal_table[index].FlipZ());
  }
}

Box Grown(Box bounds, const PackedShape& shape) {
  for (int vertex = 0; vertex < shape.vertex_count; ++vertex) bounds.Grow(shape.Position(vertex).FlipZ());
  return bounds;
}

}  // namespace

Mesh* LoadMD2(const std::string& name, Entity* parent) {
  std::optional<File> opened = File::ReadFile(name);
  if (!opened) return nullptr;
  // Held by a shared pointer because the keys go on using these bytes after this function has
  // returned.
  const auto bytes = std::make_shared<const std::string>(opened->ReadAll());
  const ByteReader file(*bytes);
  const auto header = From(file, 0).Read<Md2Header>();
  if (!IsSound(header, file)) return nullptr;

  Owned<Mesh> mesh = Mesh::New(parent);
  Geometry& geometry = mesh->CreateSurface()->Edit(Dirty::all);
  // Has to come before ReadTriangles, which writes texture coordinates by vertex number.
  geometry.ResizeVertices(header.num_vertices);
  ReadTriangles(header, file, geometry);

  ByteReader frames = From(file, header.ofs_frames);
  Unpack(ReadFrame(frames, header.num_vertices, bytes), geometry);
  if (header.num_frames > 1) {
    // Frame 0 is the surface itself, so the keys run from 1: a file of 198 frames has keys 1 to
    // 197. The call comes before the loop, which appends to the animated surface.
    mesh->StartAnimation(AnimKind::vertex_keys, header.num_frames - 1);
    Box bounds;
    // Starts from the first frame, which Unpack has put into the geometry, and the loop adds the
    // others, so the fixed box spans every frame.
    geometry.GrowBounds(bounds);
    for (int frame = 1; frame < header.num_frames; ++frame) {
      const PackedShape shape = ReadFrame(frames, header.num_vertices, bytes);
      bounds = Grown(bounds, shape);
      mesh->EditAnimSurfaces()[0].AppendKey(frame, shape);
    }
    // Without vertices the box was never grown, so it is not used.
    if (header.num_vertices > 0) mesh->FixBounds(bounds);
  }
  // The operations on a whole mesh would change the first frame alone.
  mesh->surface_count = Mesh::kNotOwned;
  return mesh.release();
}

}  // namespace veltrim::loadMD2
