/*
 * Collects in one shared vector the triangles that a camera may see of an entity, then draws them
 * as one batch. The constructor empties that vector and moves the frustum planes into the entity's
 * space, so that boxes can be tested without being transformed. The caller asks Sees for each box,
 * adds triangles and calls Draw last.
 */
#include "terrain/ground/triangle_stream.h"

#include <cmath>

#include "core/scene/camera.h"
#include "mesh/surface/draw.h"

namespace veltrim {
namespace {

std::vector<TriangleStream::Vertex> terrain_vertices;

}  // namespace

TriangleStream::TriangleStream(const Camera& camera, const Entity& entity)
    : entity_(entity),
      eye_position_(Entity::ConvertPoint(camera.WorldPosition(), nullptr, &entity).FlipZ()),
      vertices_(terrain_vertices) {
  vertices_.clear();
  // Only the side of a plane is ever asked for, so the normals need not keep their length.
  const MMatrix to_local = Basis(entity.mat).Transposed();
  for (int side = 0; side < Frustum::kSides; ++side) {
    const Plane& plane = camera.frustum.planes[side];
    // For a local point x, n . (Mx + t) + d equals (M^T n) . x + (n . t + d), so the new offset is
    // the plane's distance to the entity's origin.
    planes_[side] = {to_local * plane.normal, plane.DistanceTo(Translation(entity.mat))};
  }
}

Sight TriangleStream::Sees(const Box& box) const {
  const Vector centre = box.Centre(), half_size = box.Size() * 0.5f;
  Sight sight = Sight::kAll;
  for (const Plane& plane : planes_) {
    const Vector& n = plane.normal;
    // Half the box's extent along the normal: half sizes 1, 2, 3 and normal (0, -1, 0) give 2. A
    // centre at -3 is then outside, at 1 cut by the plane, and at 3 inside.
    const float reach = half_size.Dot({std::abs(n.x), std::abs(n.y), std::abs(n.z)});
    const float distance = plane.DistanceTo(centre);
    if (distance < -reach) return Sight::kNothing;
    // Negated so that a NaN distance ends as kPart rather than kAll.
    if (!(distance > reach)) sight = Sight::kPart;
  }
  return sight;
}

void TriangleStream::Draw(Shader* shader) const {
  if (vertices_.empty()) return;
  const Vertex& first = vertices_.front();
  gl::Batch batch;
  batch.positions = gl::Array::InMemory(&first.position, 3, sizeof(Vertex));
  batch.normals = gl::Array::InMemory(&first.normal, 3, sizeof(Vertex));
  batch.uvs0 = batch.uvs1 = gl::Array::InMemory(first.uv, 2, sizeof(Vertex));
  batch.vertex_count = static_cast<int>(vertices_.size());

  Appearance appearance = Appearance::Of(entity_.brush, entity_.order);
  // The batch has no colour array for this effect to read.
  appearance.fx &= ~Fx::vertex_colors;
  veltrim::Draw({batch, entity_.mat, appearance, entity_.brush, nullptr, shader});
}

}  // namespace veltrim
