/*
 * Reads meshes back through the library's own vertex and triangle commands, as values that tests
 * can compare. SurfacesOf finds the surfaces, and the functions for a whole mesh walk over them in
 * that order, using the small readers for one vertex or triangle. Nothing here changes the mesh.
 */
#include "support/mesh_reading.h"

#include <cmath>

Triple PositionOf(Surface* surface, int vertex) {
  return {VertexX(surface, vertex), VertexY(surface, vertex), VertexZ(surface, vertex)};
}

Triple NormalOf(Surface* surface, int vertex) {
  return {VertexNX(surface, vertex), VertexNY(surface, vertex), VertexNZ(surface, vertex)};
}

Triple TexCoordsOf(Surface* surface, int vertex, int set) {
  return {VertexU(surface, vertex, set), VertexV(surface, vertex, set), VertexW(surface, vertex, set)};
}

Corners CornersOf(Surface* surface, int triangle) {
  return {TriangleVertex(surface, triangle, 0), TriangleVertex(surface, triangle, 1),
          TriangleVertex(surface, triangle, 2)};
}

Triple SizeOf(Mesh* mesh) { return {MeshWidth(mesh), MeshHeight(mesh), MeshDepth(mesh)}; }

std::vector<Surface*> SurfacesOf(Mesh* mesh) {
  std::vector<Surface*> surfaces;
  // Surfaces count from 1. The loop goes on until GetSurface gives null and does not ask for their
  // number.
  for (int index = 1; Surface* surface = GetSurface(mesh, index); ++index) surfaces.push_back(surface);
  return surfaces;
}

std::vector<float> GeometryOf(Mesh* mesh) {
  std::vector<float> numbers;
  const auto append = [&](const auto& values) {
    numbers.insert(numbers.end(), values.begin(), values.end());
  };
  for (Surface* surface : SurfacesOf(mesh)) {
    // Each vertex adds 16 numbers: position, normal and two sets of texture coordinates at 3 each,
    // then 4 for the colour. Each triangle adds its 3 corners, turned into floats.
    for (int i = 0; i < CountVertices(surface); ++i) {
      append(PositionOf(surface, i));
      append(NormalOf(surface, i));
      append(TexCoordsOf(surface, i, 0));
      append(TexCoordsOf(surface, i, 1));
      append(std::array{VertexRed(surface, i), VertexGreen(surface, i), VertexBlue(surface, i),
                        VertexAlpha(surface, i)});
    }
    for (int i = 0; i < CountTriangles(surface); ++i) append(CornersOf(surface, i));
  }
  return numbers;
}

Counts CountsOf(Mesh* mesh) {
  Counts counts;
  for (Surface* surface : SurfacesOf(mesh))
    counts.emplace_back(CountVertices(surface), CountTriangles(surface));
  return counts;
}

Measures Measure(Mesh* mesh) {
  Measures sum;
  for (Surface* surface : SurfacesOf(mesh)) {
    for (int triangle = 0; triangle < CountTriangles(surface); ++triangle, ++sum.triangles) {
      const Corners corners = CornersOf(surface, triangle);
      const Triple a = PositionOf(surface, corners[0]), b = PositionOf(surface, corners[1]),
                   c = PositionOf(surface, corners[2]);
      const auto cross = [&](int i, int j) {
        // Widened to double before multiplying, so the products of many small triangles lose
        // little.
        return double{b[i] - a[i]} * (c[j] - a[j]) - double{b[j] - a[j]} * (c[i] - a[i]);
      };
      const double x = cross(1, 2), y = cross(2, 0), z = cross(0, 1);
      // Adds the signed tetrahedron between the triangle and the origin; in a closed mesh the
      // parts outside cancel out. For corners (1,0,0), (0,1,0) and (0,0,1) the cross product is
      // (1,1,1), which gives a volume of 1/6 and an area of about 0.87.
      sum.volume += (a[0] * x + a[1] * y + a[2] * z) / 6;
      sum.area += std::hypot(x, y, z) / 2;
    }
  }
  return sum;
}
