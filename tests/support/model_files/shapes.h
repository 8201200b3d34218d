#pragma once

#include <array>
#include <vector>

namespace model_files {

/// Vertices and faces for the formats that list them plainly.
struct Shape {
  std::vector<std::array<float, 3>> positions;
  std::vector<std::array<float, 2>> tex_coords;
  std::vector<std::vector<int>> faces;
};

/// Squares of one unit that face -z, row by row from the top left, around the origin. Each is two triangles,
/// and `bump` is how far the vertices stray along z.
Shape Sheet(int columns, int rows, float bump = 0);

}  // namespace model_files
