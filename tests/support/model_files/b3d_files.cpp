/*
 * Writes B3D files as strings, from the inside out, with each chunk wrapped around contents that
 * are already finished. Nodes hold their mesh, bone, keys and child nodes as such contents, so the
 * nesting of calls is the tree of the model. SkinnedModel uses this to put a chain of bones below
 * a ribbon. Numbers go out as they lie in memory.
 */
#include "support/model_files/b3d_files.h"

#include <cmath>

namespace model_files::b3d {
namespace {

// Writes no count: a reader works out the number of records from the size of the chunk.
template <class Record>
std::string List(const std::vector<Record>& records) {
  std::string bytes;
  for (const Record& record : records) bytes += Bytes(record);
  return bytes;
}

/// Separate squares, one above the other.
std::string Ribbon(int vertices, float height) {
  constexpr int kWithNormals = 1;
  // Needs at least 4 vertices, as v is divided by this. Vertices left over after the last full
  // square belong to no triangle.
  const int squares = vertices / 4;
  std::string records;
  std::vector<std::array<int, 3>> triangles;
  for (int vertex = 0; vertex < vertices; ++vertex) {
    // Four vertices make a square, left and right below, then left and right above. With 8 of
    // them, vertices 2 and 4 both get v = 1/2: neighbouring squares touch but share no vertex.
    const float u = vertex % 2, v = static_cast<float>(vertex / 4 + vertex / 2 % 2) / squares;
    records += Bytes(Point{u - 0.5f, v * height, 0}, Point{0, 0, -1}, u, v);
  }
  for (int first = 0; first < 4 * squares; first += 4) {
    triangles.push_back({first, first + 2, first + 3});
    triangles.push_back({first, first + 3, first + 1});
  }
  return MeshChunk(Chunk("VRTS", Bytes(kWithNormals, 1, 2) + records) + Triangles(triangles, 0));
}

std::string Sway(const Point& position, int bone, int frames) {
  // The sum of 1 for positions, 2 for scales and 4 for rotations. Each record has to hold all
  // three, in that order, after its frame.
  constexpr int kAllKeys = 7;
  std::string records;
  // Frames count from 1. The bone number shifts the phase, so the bones swing by up to 12 degrees
  // one after another.
  for (int frame = 1; frame <= frames; ++frame)
    records += Bytes(frame, position, Point{1, 1, 1}, Roll(12 * std::sin(0.2f * frame + bone)));
  return Chunk("KEYS", Bytes(kAllKeys) + records);
}

}  // namespace

Rotation Roll(float degrees) {
  // Half the angle, in radians, as a quaternion wants it: 90 degrees give about 0.785, and so
  // {0.707, 0, 0, -0.707}.
  const float half = degrees * 3.14159265f / 360;
  return {std::cos(half), 0, 0, -std::sin(half)};
}

std::string File(const std::string& chunks) { return Chunk("BB3D", Bytes(1) + chunks); }

std::string Chunk(const char* tag, const std::string& payload) {
  // The size is that of the payload alone, without the 8 bytes of tag and size.
  return tag + Bytes(static_cast<int>(payload.size())) + payload;
}

std::string TextureRecord(const std::string& file, int flags) {
  constexpr int kMultiply = 2;
  return CString(file) + Bytes(flags, kMultiply, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f);
}

std::string BrushRecord(const Point& color, int fx, const std::vector<int>& textures) {
  // The textures are written without a count, so there must be as many as the `texture_slots`
  // given to Brushes, or the next record is read from the wrong place.
  return CString("brush") + Bytes(color, 1.0f, 0.0f, 1, fx) + List(textures);
}

std::string Brushes(int texture_slots, const std::string& records) {
  return Chunk("BRUS", Bytes(texture_slots) + records);
}

std::string Node(const std::string& name, const std::string& contents, const Placement& placement) {
  return Chunk("NODE", CString(name) + Bytes(placement) + contents);
}

std::string MeshChunk(const std::string& contents, int brush) {
  return Chunk("MESH", Bytes(brush) + contents);
}

std::string Vertices(const std::vector<Point>& positions) {
  return Chunk("VRTS", Bytes(0, 0, 0) + List(positions));
}

std::string Triangles(const std::vector<std::array<int, 3>>& triangles, int brush) {
  return Chunk("TRIS", Bytes(brush) + List(triangles));
}

std::string Anim(int frames) { return Chunk("ANIM", Bytes(0, frames, 30.0f)); }

std::string BoneChunk(const std::vector<Weight>& weights) { return Chunk("BONE", List(weights)); }

std::string PositionKeys(const std::vector<Key<Point>>& keys) { return Chunk("KEYS", Bytes(1) + List(keys)); }

std::string RotationKeys(const std::vector<Key<Rotation>>& keys) {
  return Chunk("KEYS", Bytes(4) + List(keys));
}

std::string SkinnedModel(int bones, int vertices, int frames) {
  std::string chain;
  // Goes from the last bone to the first, since each node takes in the chain built so far as its
  // child.
  for (int bone = bones - 1; bone >= 0; --bone) {
    std::vector<Weight> weights;
    // With 8 vertices and 2 bones, vertices 0 to 3 belong to bone 0 and 4 to 7 to bone 1; the
    // other bone lists them with weight 0.
    for (int vertex = 0; vertex < vertices; ++vertex)
      weights.push_back({vertex, vertex * bones / vertices == bone ? 1.0f : 0.0f});
    // Relative to the parent: the first bone sits at the foot of the ribbon, each later one a unit
    // above the one before.
    const Point position{0, bone == 0 ? 0.0f : 1.0f, 0};
    chain = Node("bone" + std::to_string(bone + 1), BoneChunk(weights) + Sway(position, bone, frames) + chain,
                 {position});
  }
  // Ribbon's triangles name brush 0, so the file needs this one.
  return File(Brushes(0, BrushRecord({1, 1, 1})) +
              Node("ribbon", Ribbon(vertices, bones) + Anim(frames) + chain));
}

}  // namespace model_files::b3d
