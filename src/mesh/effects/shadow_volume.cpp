/*
 * Builds a shadow volume on the CPU and draws it as plain triangles. Init must come first: it
 * records the triangles and who borders whom, and its order must then stay fixed because
 * neighbours are stored as indexes. UpdateAnim may refresh the local corners, and Build turns them
 * into world space, sorts them by their side to the light and refills the vertex list that Draw
 * sends.
 */
#include "mesh/effects/shadow_volume.h"

#include "collision/geometry/transform.h"
#include "core/gl/batch.h"
#include "mesh/effects/edge_neighbours.h"
#include "mesh/model/mesh.h"

namespace veltrim {

void ShadowVolume::Init(const Mesh& shape) {
  std::size_t count = 0;
  for (const auto& surface : shape.OwnSurfaces()) count += surface->CountTriangles();
  std::vector<std::array<Vector, 3>> triangles;
  triangles.reserve(count);
  shadow_tris_.reserve(count);
  for (std::size_t surface = 0; surface < shape.OwnSurfaces().size(); ++surface) {
    const Geometry& geometry = shape.surfaces[surface]->geometry();
    geometry.ForEachTriangle([&](int, const Corners& at) {
      triangles.push_back({geometry.Position(at[0]), geometry.Position(at[1]), geometry.Position(at[2])});
      shadow_tris_.push_back({surface, at, triangles.back(), {}, {}, false});
    });
  }
  // Both lists were filled in the same order, so a neighbour's index is valid in either.
  const auto neighbours = FindEdgeNeighbours(triangles);
  for (std::size_t index = 0; index < neighbours.size(); ++index) {
    shadow_tris_[index].neighbour_ids = neighbours[index];
  }
}

void ShadowVolume::UpdateAnim(const Mesh& shape) {
  for (ShadowTriangle& triangle : shadow_tris_) {
    // Triangles were recorded surface by surface, so once one surface is missing, those of all
    // later triangles are too.
    if (triangle.surface >= shape.surfaces.size()) return;
    const std::vector<float>& positions = shape.DrawnPositions(triangle.surface);
    for (int corner = 0; corner < 3; ++corner) {
      // Three floats a vertex: vertex 5 starts at 15.
      const std::size_t at = 3 * triangle.vertices[corner];
      if (at < positions.size()) triangle.local_corners[corner] = Vector::At(&positions[at]);
    }
  }
}

void ShadowVolume::Build(const Matrix& world, const Vector& light, float length) {
  for (ShadowTriangle& triangle : shadow_tris_) {
    for (int corner = 0; corner < 3; ++corner) {
      triangle.world_corners[corner] = TransformPoint(world, triangle.local_corners[corner]);
    }
    const auto& [a, b, c] = triangle.world_corners;
    // For corners (0,0,0), (1,0,0), (0,1,0) the cross product is (0,0,1). A light at (0,0,-5)
    // gives 5, so the triangle faces away; one at (0,0,5) gives -5, so it is extruded. An edge-on
    // triangle gives 0 and is extruded too.
    triangle.faces_away = (a - light).Dot((b - a).Cross(c - b)) > 0;
  }
  // A separate loop, because Extrude reads the neighbours' flags, which must all be up to date.
  vertices_.clear();
  for (const ShadowTriangle& triangle : shadow_tris_) {
    if (!triangle.faces_away) Extrude(triangle, light, length);
  }
}

void ShadowVolume::Extrude(const ShadowTriangle& triangle, const Vector& light, float length) {
  const std::array<Vector, 3>& start = triangle.world_corners;
  std::array<Vector, 3> end;
  for (int corner = 0; corner < 3; ++corner) end[corner] = start[corner] + (start[corner] - light) * length;

  for (int edge = 0; edge < 3; ++edge) {
    const int neighbour = triangle.neighbour_ids[edge], next = (edge + 1) % 3;
    // Walls stand only where the extruded area ends. Between two extruded triangles they would lie
    // inside the volume.
    const bool is_silhouette = neighbour == kOpenEdge || shadow_tris_[neighbour].faces_away;
    if (!is_silhouette) continue;
    AddTriangle(start[edge], end[edge], end[next]);
    AddTriangle(start[edge], end[next], start[next]);
  }
  AddTriangle(start[0], start[1], start[2]);
  // Reversed against the near cap, so that both caps face outwards.
  AddTriangle(end[0], end[2], end[1]);
}

void ShadowVolume::AddTriangle(const Vector& a, const Vector& b, const Vector& c) {
  // Last corner first, as surfaces are drawn.
  for (const Vector* corner : {&c, &b, &a}) vertices_.push_back(*corner);
}

void ShadowVolume::Draw() const {
  gl::Batch batch;
  batch.positions = gl::Array::InMemory(vertices_.data(), 3, sizeof(Vector));
  batch.vertex_count = static_cast<int>(vertices_.size());
  gl::DrawBatch(batch, false);
}

}  // namespace veltrim
