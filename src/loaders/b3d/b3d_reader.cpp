#include <optional>

#include "core/base/file.h"
#include "loaders/b3d/materials.h"
#include "loaders/b3d/mesh_builder.h"
#include "loaders/b3d/node_tree.h"
#include "loaders/readers.h"

namespace veltrim {
namespace b3d {
namespace {

constexpr int kFileHeaderSize = 12;
constexpr int kPositionKeys = 1, kScaleKeys = 2, kRotationKeys = 4;

/// As many frames, summed over the bones, as there is room for with every key set.
constexpr std::int64_t kMostKeyFrames = kMostKeyBytes / (sizeof(std::int32_t) + 10 * sizeof(float));

/// What the bytes still to be read may ask for without repeating vertices: a TRIS chunk of one triangle
/// takes 24 of them and makes a surface of three vertices, which take 57 bytes for each once they are posed.
constexpr std::int64_t kReservePerByte = 64;
/// And room to work in, as smoothing the normals of a whole surface needs.
constexpr std::int64_t kWorkingBytes = 4 << 20;

using B3dTriangle = Corners;

struct B3dWeight {
  std::int32_t vertex_id;
  float weight;
};

class Reader {
 public:
  Reader(std::string_view bytes, Entity* parent, MeshBrush mesh_brush)
      : in_(bytes),
        mesh_brush_(mesh_brush),
        memory_(Allowance::MemoryFor(bytes.size())),
        nodes_(parent, memory_) {}

  Mesh* Load() {
    memory_.Spend(in_.Remaining());  // The file stays in memory until the end.
    in_.Skip(kFileHeaderSize);
    while (!in_.AtEnd()) {
      if (!ReadChunk() || memory_.Exceeded()) return nullptr;
    }
    if (builder_) builder_->Finish();
    FinishBone();
    if (nodes_.empty()) return nullptr;
    materials_.KeepTextures();
    return static_cast<Mesh*>(nodes_.ReleaseRoot());
  }

 private:
  /// False where the file is refused.
  bool ReadChunk() {
    if (!NewTag(ReadTag(in_))) {
      in_.Skip(1);
      return true;
    }
    const B3dChunkHeader chunk{in_.Read<Tag>(), in_.ReadInt()};
    switch (chunk.tag) {
      case Tag::node: return ReadNode(chunk.size);
      case Tag::animation: return ReadAnimation();
      case Tag::bone: return ReadBone();
      case Tag::textures: materials_.ReadTextures(in_); break;
      case Tag::brushes: materials_.ReadBrushes(in_, memory_); break;
      case Tag::mesh: ReadMesh(); break;
      case Tag::vertices: ReadVertices(); break;
      case Tag::triangles: ReadTriangles(); break;
      case Tag::keys: ReadKeys(); break;
      case Tag::physics: in_.Skip(1); break;
    }
    return true;
  }

  bool ReadNode(int size) {
    FinishBone();
    if (!nodes_.Open(in_, size)) return false;
    // An empty mesh stands for a pivot. Any other node leaves its entity to a MESH or BONE chunk.
    if (const Tag next = ReadTag(in_); next == Tag::node || next == Tag::animation) nodes_.MakeMesh();
    return true;
  }

  void ReadMesh() {
    mesh_brush_id_ = in_.ReadInt();
    if (builder_) builder_->Finish();
    builder_.emplace(nodes_.MakeMesh(), memory_);
  }

  void ReadVertices() {
    vertex_list_.Read(in_);
    memory_.Spend(MemoryCost::surface_vertex * vertex_list_.size());
  }

  /// Steps into the next chunk if it is one more TRIS with that brush.
  bool RunGoesOn(int brush_id) {
    if (ReadTag(in_) != Tag::triangles) return false;
    ByteReader ahead = in_;
    ahead.Skip(kChunkHeaderSize);
    if (ahead.ReadInt() != brush_id) return false;
    in_ = ahead;
    return true;
  }

  void ReadTriangles() {
    const int brush_id = in_.ReadInt();
    const auto exists = [&](int id) { return id >= 0 && id < vertex_list_.size(); };
    std::vector<B3dTriangle> triangles;
    do {
      while (ListGoesOn(in_)) {
        const B3dTriangle corners{in_.ReadInt(), in_.ReadInt(), in_.ReadInt()};
        if (std::all_of(corners.begin(), corners.end(), exists)) triangles.push_back(corners);
      }
    } while (RunGoesOn(brush_id));
    if (!builder_) return;

    const Brush* mesh_paint = materials_.FindBrush(mesh_brush_id_);
    const Brush* paint = materials_.FindBrush(brush_id);
    if (!paint && mesh_brush_ == MeshBrush::on_bare_surfaces) paint = mesh_paint;
    if (mesh_paint) builder_->mesh().PaintEntity(*mesh_paint);
    for (Patch& patch : TrimVerts(std::move(triangles), vertex_list_.size(), MostSharedVertices()))
      builder_->AddSurface(vertex_list_, std::move(patch), paint);
    if (!vertex_list_.has_normals() && ReadTag(in_) != Tag::triangles) builder_->SmoothNormals();
  }

  /// Surfaces whose ranges of ids overlap each repeat the vertices in between, and a level that gives each of
  /// its materials a run of triangles over one shared list asks for nearly the whole list again with each.
  /// They have what the load can spare once the rest of the file is provided for.
  std::int64_t MostSharedVertices() const {
    const std::int64_t rest = kReservePerByte * static_cast<std::int64_t>(in_.Remaining()) + kWorkingBytes;
    return memory_.LeftBeyond(rest) / MemoryCost::surface_vertex;
  }

  bool ReadAnimation() {
    in_.ReadInt();  // Flags.
    anim_frames_ = in_.ReadInt();
    in_.ReadFloat();  // Frames a second.
    if (anim_frames_ < 0 || anim_frames_ >= kMostKeyFrames) return false;
    if (builder_) builder_->StartAnimation(anim_frames_);
    return true;
  }

  bool ReadBone() {
    // The root has to be a mesh.
    if (nodes_.empty()) return false;
    FinishBone();
    if (builder_) {
      if (!key_frames_.Spend(anim_frames_ + 1)) return false;
      Bone& bone = nodes_.MakeBone();
      builder_->AddBone(++bone_count_, bone);
      keys_ = &bone.keys.Edit();
      keys_->frame_count = anim_frames_;
    }
    while (ListGoesOn(in_)) {
      const B3dWeight entry{in_.ReadInt(), in_.ReadFloat()};
      if (builder_) builder_->AddWeight(entry.vertex_id, bone_count_, entry.weight);
    }
    return true;
  }

  void ReadKeys() {
    const int flags = in_.ReadInt();
    const bool positions = flags & kPositionKeys, scales = flags & kScaleKeys,
               rotations = flags & kRotationKeys;
    const std::size_t size =
        sizeof(std::int32_t) + sizeof(float) * (3 * positions + 3 * scales + 4 * rotations);
    const std::size_t count = CountRecords(in_, size);
    ByteReader list(in_.ReadBytes(count * size));
    if (!keys_) return;
    memory_.Spend(MemoryCost::key * static_cast<std::int64_t>(count) * (positions + scales + rotations));

    if (positions) keys_->positions.Expect(count);
    if (scales) keys_->scales.Expect(count);
    if (rotations) keys_->rotations.Expect(count);
    const int last_frame = std::min(anim_frames_, keys_->frame_count);
    while (!list.AtEnd()) {
      const int frame = list.ReadInt();
      if (frame < 0 || frame > last_frame) {
        list.Skip(size - sizeof frame);
        continue;
      }
      if (positions) keys_->positions.Append(frame, list.ReadVector().FlipZ());
      if (scales) keys_->scales.Append(frame, list.ReadVector());
      if (rotations) keys_->rotations.Append(frame, StoredRotation(ReadQuaternion(list)));
    }
  }

  void FinishBone() {
    if (!keys_) return;
    keys_->positions.Sort();
    keys_->scales.Sort();
    keys_->rotations.Sort();
    keys_ = nullptr;
  }

  ByteReader in_;
  const MeshBrush mesh_brush_;
  Allowance memory_, key_frames_{kMostKeyFrames};
  Materials materials_;
  NodeTree nodes_;
  VertexList vertex_list_;
  std::optional<MeshBuilder> builder_;  // For the last MESH chunk.
  int mesh_brush_id_ = 0;
  int anim_frames_ = 0;
  int bone_count_ = 0;
  AnimationKeys* keys_ = nullptr;  // Of the present node's bone.
};

}  // namespace
}  // namespace b3d

Mesh* LoadAnimB3D(const std::string& name, Entity* parent, MeshBrush mesh_brush) {
  std::optional<File> file = File::ReadResourceFile(name);
  return file ? b3d::Reader(file->ReadAll(), parent, mesh_brush).Load() : nullptr;
}

}  // namespace veltrim
