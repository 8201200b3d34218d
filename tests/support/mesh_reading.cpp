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
  for (int index = 1; Surface* surface = GetSurface(mesh, index); ++index) surfaces.push_back(surface);
  return surfaces;
}

std::vector<float> GeometryOf(Mesh* mesh) {
  std::vector<float> numbers;
  const auto append = [&](const auto& values) {
    numbers.insert(numbers.end(), values.begin(), values.end());
  };
  for (Surface* surface : SurfacesOf(mesh)) {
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

testing::AssertionResult IsNear(const Triple& actual, const Triple& expected, float tolerance) {
  for (int axis = 0; axis < 3; ++axis) {
    if (!(std::abs(actual[axis] - expected[axis]) <= tolerance)) {
      return testing::AssertionFailure()
             << testing::PrintToString(actual) << " is not " << testing::PrintToString(expected);
    }
  }
  return testing::AssertionSuccess();
}
