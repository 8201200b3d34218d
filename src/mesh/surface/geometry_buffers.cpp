/*
 * Brings a GL batch up to date with a geometry, one dirty group at a time. Each array is either
 * uploaded to a buffer object or pointed at in memory. Indices come last, and the mask is cleared
 * once everything is done.
 */
#include "mesh/surface/geometry_buffers.h"

#include <algorithm>

namespace veltrim {

void GeometryBuffers::Update(const Geometry& geometry, bool use_buffers) {
  const auto update = [&](int group, gl::Array& array, gl::BufferName& buffer,
                          const std::vector<float>& values, int components) {
    if (!(dirty_mask_ & group)) return;
    // With a buffer bound, GL reads the pointer as an offset, so null means the buffer's start.
    array = gl::Array::InMemory(use_buffers ? nullptr : values.data(), components);
    if (!use_buffers) return;
    array.buffer = buffer.Get();
    gl::BindArrayBuffer(array.buffer);
    glBufferData(GL_ARRAY_BUFFER, values.size() * sizeof(float), values.data(), GL_STATIC_DRAW);
  };
  update(Dirty::positions, batch_.positions, positions_, geometry.positions, 3);
  update(Dirty::uvs, batch_.uvs0, uvs0_, geometry.uvs0, 2);
  update(Dirty::uvs, batch_.uvs1, uvs1_, geometry.uvs1, geometry.uvs1_components);
  update(Dirty::normals, batch_.normals, normals_, geometry.normals, 3);
  update(Dirty::colors, batch_.colors, colors_, geometry.colors, 4);
  // The vertex count decides which triangles are whole, so a new count rebuilds the indices even
  // if none was edited. The old count must therefore be compared before it is overwritten below.
  if ((dirty_mask_ & Dirty::indices) || batch_.vertex_count != geometry.vertex_count) {
    UpdateIndices(geometry, use_buffers);
  }
  batch_.vertex_count = geometry.vertex_count;
  dirty_mask_ = 0;
}

void GeometryBuffers::UpdateIndices(const Geometry& geometry, bool use_buffers) {
  const std::uint16_t* indices = geometry.indices.data();
  int count = 3 * geometry.triangle_count;
  whole_triangles_.clear();
  // GL must not read past the arrays, so one bad index causes a filtered copy: with 4 vertices, a
  // triangle 2, 3, 4 is left out.
  if (std::any_of(indices, indices + count, [&](int vertex) { return vertex >= geometry.vertex_count; })) {
    geometry.ForEachTriangle([&](int, const Corners& corners) {
      // Corners arrive in host order, and reversing them restores the stored order: 0, 1, 2 goes
      // in as 2, 1, 0.
      whole_triangles_.insert(whole_triangles_.end(), corners.rbegin(), corners.rend());
    });
    indices = whole_triangles_.data();
    count = static_cast<int>(whole_triangles_.size());
  }

  batch_.index_type = GL_UNSIGNED_SHORT;
  batch_.index_count = count;
  // Without buffers the batch points into the geometry or into whole_triangles_, which is a member
  // so that it outlives this call.
  batch_.indices = use_buffers ? nullptr : indices;
  if (!use_buffers) return;
  batch_.index_buffer = indices_.Get();
  gl::BindIndexBuffer(batch_.index_buffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, count * sizeof *indices, indices, GL_STATIC_DRAW);
}

}  // namespace veltrim
