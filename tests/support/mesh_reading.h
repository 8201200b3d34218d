#pragma once

#include <veltrim.h>

#include <array>
#include <utility>
#include <vector>

#include "support/numbers.h"

using Corners = std::array<int, 3>;

Triple PositionOf(Surface* surface, int vertex);
Triple NormalOf(Surface* surface, int vertex);
Triple TexCoordsOf(Surface* surface, int vertex, int set);
Corners CornersOf(Surface* surface, int triangle);
Triple SizeOf(Mesh* mesh);

/// Also finds those of a mesh that counts -1 surfaces.
std::vector<Surface*> SurfacesOf(Mesh* mesh);
/// Every number that the vertex and triangle commands can read from the mesh.
std::vector<float> GeometryOf(Mesh* mesh);

/// The numbers of vertices and of triangles, surface by surface.
using Counts = std::vector<std::pair<int, int>>;
Counts CountsOf(Mesh* mesh);

struct Measures {
  double volume = 0, area = 0;
  int triangles = 0;
};

/// In the mesh's own coordinates. The volume is negative for a mesh that is inside out, and means something
/// only for a closed one.
Measures Measure(Mesh* mesh);
