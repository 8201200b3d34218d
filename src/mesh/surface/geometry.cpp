/*
 * Changes the size of the vertex arrays while keeping them in step with the vertex count and the
 * width of set 1.
 */
#include "mesh/surface/geometry.h"

namespace veltrim {

void Geometry::ResizeVertices(int count) {
  const std::size_t vertices = count;
  positions.resize(3 * vertices);
  normals.resize(3 * vertices);
  colors.resize(4 * vertices, 1);
  uvs0.resize(2 * vertices);
  uvs1.resize(uvs1_components * vertices);
  vertex_count = count;
}

void Geometry::WidenUvs1() {
  if (uvs1_components == 3) return;
  // The new floats start at 0, which leaves the third coordinate 0. Vertex 2 moves from floats 4
  // and 5 to 6 and 7.
  std::vector<float> triples(3 * static_cast<std::size_t>(vertex_count));
  for (int vertex = 0; vertex < vertex_count; ++vertex)
    std::copy_n(&uvs1[2 * vertex], 2, &triples[3 * vertex]);
  uvs1 = std::move(triples);
  uvs1_components = 3;
}

}  // namespace veltrim
