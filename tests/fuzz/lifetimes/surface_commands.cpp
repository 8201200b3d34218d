/*
 * Lists the calls on surfaces that the fuzzer can play and supplies arguments that fit each other.
 * SurfaceWithVertices stores its pick in chosen, and Vertex and Corner then read the vertex count
 * from there. They rely on the surface being supplied before the indices.
 */
#include "fuzz/lifetimes/command.h"

namespace lifetimes {
namespace {

/// The surface that the command being put together acts on.
Surface* chosen;

Surface* SurfaceWithVertices() {
  chosen = AnySurface();
  // Vertex needs a count above zero to draw from, so an empty surface first gets one vertex.
  if (CountVertices(chosen) == 0) AddVertex(chosen, 0, 0, 0, 0, 0, 0);
  return chosen;
}

int Vertex() { return Below(CountVertices(chosen)); }
/// A triangle may name a vertex that is missing.
int Corner() { return Below(8) == 7 ? Integer() : Vertex(); }

void ReadVertex(Surface* surface, int vertex, int set) {
  for (const auto read : {VertexX, VertexY, VertexZ, VertexNX, VertexNY, VertexNZ, VertexRed, VertexGreen,
                          VertexBlue, VertexAlpha}) {
    read(surface, vertex);
  }
  for (const auto read : {VertexU, VertexV, VertexW}) read(surface, vertex, set);
}

void ReadCorner(Surface* surface, int corner) {
  if (const int count = CountTriangles(surface)) TriangleVertex(surface, Below(count), corner);
}

}  // namespace

Surface* AnySurface() {
  Mesh* mesh = AnyMesh();
  // Counts down from a random start: with 3 and a mesh of one surface, 3 and 2 find nothing and 1
  // is returned. A mesh with none gets a new surface.
  for (int number = Between<1, 3>(); number >= 1; --number) {
    if (Surface* surface = GetSurface(mesh, number)) return surface;
  }
  return CreateSurface(mesh, nullptr);
}

Family SurfaceCommands() {
  return {
      COMMAND(CreateSurface, AnyMesh, OrNull<AnyHeld<Brush>>),
      COMMAND(GetSurface, AnyMesh),
      COMMAND(AddVertex),
      COMMAND(AddTriangle, SurfaceWithVertices, Corner, Corner, Corner),
      COMMAND(ClearSurface, AnySurface, Flag, Flag),
      COMMAND(VertexCoords, SurfaceWithVertices, Vertex),
      COMMAND(VertexNormal, SurfaceWithVertices, Vertex),
      COMMAND(VertexColor, SurfaceWithVertices, Vertex),
      COMMAND(VertexTexCoords, SurfaceWithVertices, Vertex),
      COMMAND(ReadVertex, SurfaceWithVertices, Vertex),
      COMMAND(ReadCorner, AnySurface, Between<0, 2>),
      COMMAND(UpdateTexCoords, OrNull<AnySurface>),
  };
}

}  // namespace lifetimes
