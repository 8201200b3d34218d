#include "core/base/file.h"
#include "loaders/3ds/chunks.h"
#include "loaders/3ds/materials.h"
#include "loaders/allowance.h"
#include "loaders/material_split.h"
#include "loaders/readers.h"

namespace veltrim::load3ds {
namespace {

/// Takes the chunks as one flat run: after a chunk's own payload come its sub-chunks. So nesting costs no
/// stack, and the sizes that exporters give to enclosing chunks need not be right.
class Reader {
 public:
  Reader(ByteReader& stream, Mesh& mesh, ModelTextures& textures)
      : stream_(stream),
        mesh_(mesh),
        materials_(stream, textures),
        memory_(Allowance::MemoryFor(stream.Remaining())) {}

  /// False where the file asks for too much.
  bool ReadToEnd() {
    while (const std::optional<ChunkHeader3ds> chunk = ReadChunk(stream_)) {
      if (!ReadObjectChunk(*chunk) && !materials_.Read(chunk->id)) SkipChunk(stream_, *chunk);
      if (memory_.Exceeded()) return false;
    }
    FinishObject();
    return true;
  }

 private:
  /// False, with nothing read, for a chunk that is of no use to an object.
  bool ReadObjectChunk(const ChunkHeader3ds& chunk) {
    switch (chunk.id) {
      case ChunkId::named_object: stream_.ReadCString(); return true;
      case ChunkId::triangle_mesh: ReadTriMesh(); return true;
      default: return object_ && ReadList(chunk);
    }
  }

  bool ReadList(const ChunkHeader3ds& chunk) {
    switch (chunk.id) {
      case ChunkId::vertex_list: ReadVertexList(); return true;
      case ChunkId::face_list: ReadFaceList(); return true;
      case ChunkId::face_material_group: ReadFaceMatList(chunk); return true;
      case ChunkId::mapping_coordinates: ReadTexCoords(); return true;
      default: return false;
    }
  }

  void ReadTriMesh() {
    FinishObject();
    object_ = ModelObject();
    memory_.Spend(MemoryCost::surface);
  }

  /// Only now are all lists known: exporters differ in their order.
  void FinishObject() {
    if (object_) SplitByMaterial(std::move(*object_), mesh_);
  }

  /// A list's count, cut down to the records that the file still holds, and those records.
  std::pair<int, ByteReader> ReadRecords(std::size_t record_size) {
    const std::string_view bytes = stream_.ReadBytes(stream_.ReadShort() * record_size);
    return {static_cast<int>(bytes.size() / record_size), ByteReader(bytes)};
  }

  void ReadVertexList() {
    auto [count, records] = ReadRecords(3 * sizeof(float));
    Geometry& vertices = object_->vertices;
    const int first = vertices.vertex_count;
    vertices.ResizeVertices(first + count);
    for (int vertex = 0; vertex < count; ++vertex)
      vertices.SetPosition(first + vertex, records.ReadVector().FlipZ());
  }

  void ReadFaceList() {
    struct Face {
      std::uint16_t a, b, c, flags;
    };
    auto [count, records] = ReadRecords(sizeof(Face));
    std::vector<Corners>& triangles = object_->triangles;
    triangles.resize(triangles.size() + count);
    for (auto triangle = triangles.end() - count; triangle != triangles.end(); ++triangle) {
      const Face face = records.Read<Face>();
      *triangle = {face.a, face.b, face.c};
    }
  }

  void ReadFaceMatList(const ChunkHeader3ds& chunk) {
    const Brush* material = materials_.Find(stream_.ReadCString());
    if (!material) return SkipChunk(stream_, chunk);
    auto [count, records] = ReadRecords(sizeof(std::uint16_t));
    std::vector<int> faces(count);
    for (int& face : faces) face = records.ReadShort();
    object_->groups.push_back({*material, std::move(faces)});
    memory_.Spend(MemoryCost::surface + 3 * count * MemoryCost::vertex);
  }

  void ReadTexCoords() {
    auto [count, records] = ReadRecords(2 * sizeof(float));
    Geometry& vertices = object_->vertices;
    for (int vertex = 0; vertex < std::min(count, vertices.vertex_count); ++vertex) {
      vertices.uvs0[2 * vertex] = vertices.uvs1[2 * vertex] = records.ReadFloat();
      vertices.uvs0[2 * vertex + 1] = vertices.uvs1[2 * vertex + 1] = -records.ReadFloat();
    }
  }

  ByteReader& stream_;
  Mesh& mesh_;
  Materials materials_;
  Allowance memory_;
  std::optional<ModelObject> object_;
};

/// Without an editor chunk, this goes to the end.
void EnterEditorChunk(ByteReader& stream) {
  while (const std::optional<ChunkHeader3ds> chunk = ReadChunk(stream)) {
    if (chunk->id == ChunkId::editor) return;
    SkipChunk(stream, *chunk);
  }
}

}  // namespace

Mesh* Load3ds(const std::string& name, Entity* parent) {
  std::optional<File> file = File::ReadResourceFile(name);
  if (!file) return nullptr;
  const std::string bytes = file->ReadAll();
  ByteReader stream(bytes);
  const std::optional<ChunkHeader3ds> first = ReadChunk(stream);
  if (!first || first->id != ChunkId::main || first->end != bytes.size()) return nullptr;

  EnterEditorChunk(stream);
  ModelTextures textures;
  Owned<Mesh> mesh = Mesh::New(parent);
  if (!Reader(stream, *mesh, textures).ReadToEnd()) return nullptr;
  mesh->UpdateNormals();
  textures.Keep();
  return mesh.release();
}

}  // namespace veltrim::load3ds
