#pragma once

#include <gtest/gtest.h>
#include <veltrim.h>

#include <array>
#include <vector>

using Triple = std::array<float, 3>;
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

/// Fails on NaN.
testing::AssertionResult IsNear(const Triple& actual, const Triple& expected, float tolerance = 1e-5f);
