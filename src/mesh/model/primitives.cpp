/*
 * Builds the flat-sided primitives: a quad, a plane and a cube. Each maker creates a mesh with a
 * single surface, fills it and releases it to the caller. The vertex numbers they use start at 0,
 * which holds because the surface is new; AddUnitSquare counts from its first vertex instead, so
 * it also works on a surface that has some.
 */
#include "mesh/model/primitives.h"

#include "mesh/model/mesh.h"

namespace veltrim {
namespace {

// A position together with the normal and texture coordinates of one face. A corner of the cube
// belongs to three faces with different normals, so the table lists it three times, 24 vertices
// for 8 corners.
struct CubeVertex {
  Vector position, normal;
  float u, v;
};

// clang-format off
constexpr CubeVertex kCubeVertices[] = {
    {{-1, -1, -1}, { 0,  0, -1}, 0, 1}, {{-1,  1, -1}, { 0,  0, -1}, 0, 0},
    {{ 1,  1, -1}, { 0,  0, -1}, 1, 0}, {{ 1, -1, -1}, { 0,  0, -1}, 1, 1},
    {{-1, -1,  1}, { 0,  0,  1}, 1, 1}, {{-1,  1,  1}, { 0,  0,  1}, 1, 0},
    {{ 1,  1,  1}, { 0,  0,  1}, 0, 0}, {{ 1, -1,  1}, { 0,  0,  1}, 0, 1},
    {{-1, -1,  1}, { 0, -1,  0}, 0, 1}, {{-1,  1,  1}, { 0,  1,  0}, 0, 0},
    {{ 1,  1,  1}, { 0,  1,  0}, 1, 0}, {{ 1, -1,  1}, { 0, -1,  0}, 1, 1},
    {{-1, -1, -1}, { 0, -1,  0}, 0, 0}, {{-1,  1, -1}, { 0,  1,  0}, 0, 1},
    {{ 1,  1, -1}, { 0,  1,  0}, 1, 1}, {{ 1, -1, -1}, { 0, -1,  0}, 1, 0},
    {{-1, -1,  1}, {-1,  0,  0}, 0, 1}, {{-1,  1,  1}, {-1,  0,  0}, 0, 0},
    {{ 1,  1,  1}, { 1,  0,  0}, 1, 0}, {{ 1, -1,  1}, { 1,  0,  0}, 1, 1},
    {{-1, -1, -1}, {-1,  0,  0}, 1, 1}, {{-1,  1, -1}, {-1,  0,  0}, 1, 0},
    {{ 1,  1, -1}, { 1,  0,  0}, 0, 0}, {{ 1, -1, -1}, { 1,  0,  0}, 0, 1}};

// These are indices into kCubeVertices, so neither table can be reordered without the other. The
// order of the corners within a triangle decides which side is its front.
constexpr Corners kCubeTriangles[] = {
    {0, 1, 2},    {0, 2, 3},      // front
    {6, 5, 4},    {7, 6, 4},      // back
    {14, 13, 9},  {10, 14, 9},    // top
    {8, 12, 15},  {8, 15, 11},    // bottom
    {22, 18, 19}, {23, 22, 19},   // right
    {16, 17, 21}, {16, 21, 20}};  // left
// clang-format on

}  // namespace

void AddUnitSquare(Surface& surface) {
  const int first = surface.AddVertex({-1, -1, 0}, 0, 1);
  surface.AddVertex({-1, 1, 0}, 0, 0);
  surface.AddVertex({1, 1, 0}, 1, 0);
  surface.AddVertex({1, -1, 0}, 1, 1);
  // Both triangles share the diagonal from the first vertex to the third and run the same way
  // round, so they face the same side.
  surface.AddTriangle(first, first + 1, first + 2);
  surface.AddTriangle(first, first + 2, first + 3);
}

int AddVertexInBothSets(Surface& surface, const Vector& position, float u, float v) {
  const int vertex = surface.AddVertex(position, u, v);
  surface.VertexTexCoords(vertex, {u, v, 0}, 1);
  return vertex;
}

Mesh* Mesh::CreateQuad(Entity* parent) {
  Owned<Mesh> mesh = New(parent);
  Surface& surface = *mesh->CreateSurface();
  AddUnitSquare(surface);
  for (int vertex = 0; vertex < 4; ++vertex) surface.VertexNormal(vertex, {0, 0, -1});
  return mesh.release();
}

Mesh* Mesh::CreatePlane(Entity* parent) {
  constexpr float kHalfSide = 50000;
  Owned<Mesh> mesh = New(parent);
  Surface& surface = *mesh->CreateSurface();
  AddUnitSquare(surface);
  for (int vertex = 0; vertex < 4; ++vertex) {
    const Vector upright = surface.VertexPosition(vertex);
    // Lays the square down by turning its y into z: the corner (-1, 1, 0) goes to (-50000, 0,
    // 50000). With the corners in the same order, the side that faced -z now faces up, in line
    // with the normal set below.
    surface.VertexCoords(vertex, Vector{upright.x, 0, upright.y} * kHalfSide);
    surface.VertexNormal(vertex, {0, 1, 0});
  }
  return mesh.release();
}

Mesh* Mesh::CreateCube(Entity* parent) {
  Owned<Mesh> mesh = New(parent);
  Surface& surface = *mesh->CreateSurface();
  for (const CubeVertex& vertex : kCubeVertices) {
    // The inner call adds the vertex and returns the number that the normal is then set on.
    surface.VertexNormal(AddVertexInBothSets(surface, vertex.position, vertex.u, vertex.v), vertex.normal);
  }
  for (const auto& [a, b, c] : kCubeTriangles) surface.AddTriangle(a, b, c);
  return mesh.release();
}

}  // namespace veltrim
