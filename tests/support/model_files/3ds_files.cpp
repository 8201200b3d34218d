/*
 * Writes 3DS files as strings, from the inside out: each function wraps the finished bytes of its
 * contents in a chunk, whose size is therefore known by then. SheetModel shows the whole path,
 * from a Shape through lists, groups and materials to File. Numbers go out as they lie in memory,
 * which suits this little-endian format on a little-endian machine.
 */
#include "support/model_files/3ds_files.h"

namespace model_files::three_ds {
namespace {

constexpr std::size_t kHeaderSize = 6;

// Keeps the low 16 bits, so 65,536 would come out as 0; counts and indices have to stay below
// that.
std::string Short(std::size_t value) { return Bytes(static_cast<std::uint16_t>(value)); }
std::string Long(std::size_t value) { return Bytes(static_cast<std::uint32_t>(value)); }

template <class Entry>
std::string List(const std::vector<Entry>& entries) {
  std::string bytes = Short(entries.size());
  for (const Entry& entry : entries) bytes += Bytes(entry);
  return bytes;
}

std::string Diffuse(const std::string& color) { return Chunk(0xA020, color); }

}  // namespace

std::string File(const std::string& chunks) {
  const std::string version = Chunk(0x0002, Long(3));
  return Chunk(0x4D4D, version + Chunk(0x3D3D, chunks));
}

std::string Chunk(std::uint16_t id, const std::string& payload) {
  // The size includes the header of 2 bytes for the id and 4 for the size itself: a payload of 4
  // bytes gives 10.
  return Short(id) + Long(kHeaderSize + payload.size()) + payload;
}

std::string WithTrueSize(std::string file) {
  // Overwrites the 4 bytes after the id. Inner chunks keep their old sizes, and a file too short
  // for a header stays as it is.
  if (file.size() >= kHeaderSize) file.replace(2, 4, Long(file.size()));
  return file;
}

std::string MaterialBlock(const std::string& name, const std::string& contents) {
  // Comes after the contents and uses the same kind of colour chunk as the diffuse colour, so a
  // reader that ignores which chunk a colour lies in ends up with this one.
  const std::string ambient = Chunk(0xA010, Chunk(0x0011, "\1\2\3"));
  return Chunk(0xAFFF, Chunk(0xA000, CString(name)) + contents + ambient);
}

std::string ByteColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Diffuse(Chunk(0x0011, Bytes(red, green, blue)));
}

std::string FloatColor(float red, float green, float blue) {
  return Diffuse(Chunk(0x0010, Bytes(red, green, blue)));
}

std::string Map(int layer, const std::string& file, const std::string& before_file,
                const std::string& after_file) {
  return Chunk(layer == 0 ? 0xA200 : 0xA33A, before_file + Chunk(0xA300, CString(file)) + after_file);
}

std::string Object(const std::string& lists) {
  return Chunk(0x4000, CString("object") + Chunk(0x4100, lists));
}

std::string Vertices(const Shape& shape) { return Chunk(0x4110, List(shape.positions)); }

std::string TexCoords(const Shape& shape) { return Chunk(0x4140, List(shape.tex_coords)); }

std::string Faces(const Shape& shape, const std::string& groups) {
  constexpr int kAllEdgesVisible = 7;
  std::string list = Short(shape.faces.size());
  for (const std::vector<int>& face : shape.faces) {
    // Takes the first three corners, so a face needs at least three and any further ones are
    // dropped.
    list += Short(face[0]) + Short(face[1]) + Short(face[2]) + Short(kAllEdgesVisible);
  }
  // The groups lie inside the faces chunk, right behind the list, since they refer to its faces by
  // index.
  return Chunk(0x4120, list + groups);
}

std::string Group(const std::string& material, const std::vector<int>& faces) {
  return Chunk(0x4130, CString(material) + List(std::vector<std::uint16_t>(faces.begin(), faces.end())));
}

std::string SheetModel(int columns, int rows, int materials) {
  const Shape sheet = Sheet(columns, rows, 0.4f);
  std::string definitions, groups;
  for (int material = 0; material < materials; ++material) {
    const std::string name = "paint" + std::to_string(material);
    definitions += MaterialBlock(name, FloatColor(1, static_cast<float>(material) / materials, 0.25f));
    std::vector<int> faces;
    // With 4 faces and 3 materials, the first gets faces 0 and 3, the second 1 and the third 2.
    // The green part of the colour, material / materials, tells them apart.
    for (int face = material; face < 2 * columns * rows; face += materials) faces.push_back(face);
    groups += Group(name, faces);
  }
  return File(definitions + Object(Vertices(sheet) + TexCoords(sheet) + Faces(sheet, groups)));
}

}  // namespace model_files::three_ds
