#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "collision/geometry/box.h"

namespace veltrim {

/// The vertex numbers of a triangle in the order in which the host gave them.
using Corners = std::array<int, 3>;

/// The arrays of a surface, in GL space. Each is always as long as the counts say.
struct Geometry {
  /// As many as 16-bit indices can name.
  static constexpr int kMaxVertices = 65536;

  int vertex_count = 0;
  int triangle_count = 0;
  std::vector<float> positions, normals;  ///< 3 a vertex.
  std::vector<float> colors;              ///< 4 a vertex.
  std::vector<float> uvs0;                ///< 2 a vertex.
  std::vector<float> uvs1;                ///< `uvs1_components` a vertex.
  int uvs1_components = 2;
  std::vector<std::uint16_t> indices;  ///< 3 a triangle, last corner first.

  /// New vertices are white, and zero in everything else.
  void ResizeVertices(int count);
  /// Gives every vertex a third coordinate in set 1, 0 at first.
  void WidenUvs1();
  void AddTriangle(const Corners& corners) {
    // Room for all three first: a triangle cut short by a lack of memory would shift every later one.
    if (indices.capacity() < indices.size() + 3) indices.reserve(2 * indices.size() + 3);
    for (int corner = 2; corner >= 0; --corner)
      indices.push_back(static_cast<std::uint16_t>(corners[corner]));
    ++triangle_count;
  }

  Vector Position(int vertex) const { return Vector::At(&positions[3 * vertex]); }
  Vector Normal(int vertex) const { return Vector::At(&normals[3 * vertex]); }
  void SetPosition(int vertex, const Vector& position) { position.Store(&positions[3 * vertex]); }
  void SetNormal(int vertex, const Vector& normal) { normal.Store(&normals[3 * vertex]); }

  Corners CornersOf(int triangle) const {
    return {indices[3 * triangle + 2], indices[3 * triangle + 1], indices[3 * triangle]};
  }

  /// Calls visit(number, corners) for each triangle whose three vertices exist. Whatever reads vertices
  /// through triangles goes through here, since the host may name any vertex or clear them all.
  template <class Visit>
  void ForEachTriangle(Visit&& visit) const {
    for (int triangle = 0; triangle < triangle_count; ++triangle) {
      const Corners corners = CornersOf(triangle);
      if (std::max({corners[0], corners[1], corners[2]}) < vertex_count) visit(triangle, corners);
    }
  }

  /// Grows a command-space box by every vertex.
  void GrowBounds(Box& bounds) const {
    for (int vertex = 0; vertex < vertex_count; ++vertex) bounds.Grow(Position(vertex).FlipZ());
  }
};

}  // namespace veltrim
