#pragma once

#include <array>
#include <string>
#include <vector>

#include "support/model_files/bytes.h"

// Each function gives the bytes of a chunk or a record; join them with +.
namespace model_files::b3d {

using Point = std::array<float, 3>;
using Rotation = std::array<float, 4>;  ///< w, x, y, z.

inline constexpr int kNoBrush = -1;

struct Placement {
  Point position{};
  Point scale{1, 1, 1};
  Rotation rotation{1, 0, 0, 0};
};

struct Weight {
  int vertex;
  float weight;
};

template <class Value>
struct Key {
  int frame;
  Value value;
};

/// About the z axis; positive is a positive roll.
Rotation Roll(float degrees);

std::string File(const std::string& chunks);
std::string Chunk(const char* tag, const std::string& payload);

/// For a TEXS chunk, with no texture transform.
std::string TextureRecord(const std::string& file, int flags = 1);
std::string BrushRecord(const Point& color, int fx = 0, const std::vector<int>& textures = {});
std::string Brushes(int texture_slots, const std::string& records);

std::string Node(const std::string& name, const std::string& contents, const Placement& placement = {});
std::string MeshChunk(const std::string& contents, int brush = kNoBrush);
/// Positions alone.
std::string Vertices(const std::vector<Point>& positions);
std::string Triangles(const std::vector<std::array<int, 3>>& triangles, int brush = kNoBrush);

std::string Anim(int frames);
std::string BoneChunk(const std::vector<Weight>& weights = {});
std::string PositionKeys(const std::vector<Key<Point>>& keys);
std::string RotationKeys(const std::vector<Key<Rotation>>& keys);

/// A whole file: an upright ribbon, one unit for each bone, that sways. Like many exporters, it lists every
/// vertex under every bone and keys everything in every frame. It has half as many triangles as vertices.
std::string SkinnedModel(int bones, int vertices, int frames);

}  // namespace model_files::b3d
