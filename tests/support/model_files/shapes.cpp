/*
 * Builds a flat or bumpy grid of triangles, sharing vertices between neighbouring squares, for the
 * model writers to put into their own formats.
 */
#include "support/model_files/shapes.h"

#include <cmath>

namespace model_files {

Shape Sheet(int columns, int rows, float bump) {
  Shape sheet;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const float depth = bump * std::sin(0.7f * column) * std::cos(0.9f * row);
      sheet.positions.push_back({column - columns / 2.0f, rows / 2.0f - row, depth});
      sheet.tex_coords.push_back({static_cast<float>(column) / columns, static_cast<float>(row) / rows});
      // The last row and column only add vertices, as no square starts there.
      if (row == rows || column == columns) continue;
      // With 2 columns, row 0 and column 1 give top 1 and bottom 4, and so the faces 1, 2, 5 and
      // 5, 4, 1.
      const int top = row * (columns + 1) + column, bottom = top + columns + 1;
      sheet.faces.push_back({top, top + 1, bottom + 1});
      sheet.faces.push_back({bottom + 1, bottom, top});
    }
  }
  return sheet;
}

}  // namespace model_files
