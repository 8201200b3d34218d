/*
 * Builds surfaces vertex by vertex and triangle by triangle, and reads or changes them afterwards.
 * AddVertex returns the index that AddTriangle and the Vertex commands take, so vertices come
 * before the triangles that use them. Changes run under Guarded, while the vertex and triangle
 * queries go straight to the surface.
 */
#include "core/commands/command.h"
#include "mesh/model/mesh.h"
#include "mesh/surface/surface.h"

// The brush is handed on as a pointer, unlike PaintSurface, which dereferences it and so needs a
// non-null one.
Surface* CreateSurface(Mesh* mesh, Brush* brush) {
  return Guarded([&] { return mesh->CreateSurface(brush); });
}

// The last float, a third texture coordinate, is ignored; VertexTexCoords is the command that
// passes w on.
int AddVertex(Surface* surf, float x, float y, float z, float u, float v, float) {
  return Guarded([&] { return surf->AddVertex({x, y, z}, u, v); });
}

int AddTriangle(Surface* surf, int vert0, int vert1, int vert2) {
  return Guarded([&] { return surf->AddTriangle(vert0, vert1, vert2); });
}

// Only the exact value 1 counts as yes: ClearSurface(surf, 1, 0) clears the vertices, but a 2 or
// -1 is treated as no.
void ClearSurface(Surface* surf, int vertices, int triangles) {
  Guarded([&] { surf->ClearSurface(vertices == 1, triangles == 1); });
}

int CountVertices(Surface* surf) { return surf->CountVertices(); }

int CountTriangles(Surface* surf) { return surf->CountTriangles(); }

int TriangleVertex(Surface* surf, int triangle, int corner) { return surf->TriangleVertex(triangle, corner); }

void VertexCoords(Surface* surf, int vid, float x, float y, float z) {
  Guarded([&] { surf->VertexCoords(vid, {x, y, z}); });
}

void VertexNormal(Surface* surf, int vid, float nx, float ny, float nz) {
  Guarded([&] { surf->VertexNormal(vid, {nx, ny, nz}); });
}

void VertexColor(Surface* surf, int vid, float red, float green, float blue, float alpha) {
  Guarded([&] { surf->VertexColor(vid, {red, green, blue, alpha}); });
}

// coord_set selects which set of texture coordinates is written; VertexU, VertexV and VertexW take
// the same selector for reading.
void VertexTexCoords(Surface* surf, int vid, float u, float v, float w, int coord_set) {
  Guarded([&] { surf->VertexTexCoords(vid, {u, v, w}, coord_set); });
}

float VertexX(Surface* surf, int vid) { return surf->VertexX(vid); }

float VertexY(Surface* surf, int vid) { return surf->VertexY(vid); }

float VertexZ(Surface* surf, int vid) { return surf->VertexZ(vid); }

float VertexNX(Surface* surf, int vid) { return surf->VertexNX(vid); }

float VertexNY(Surface* surf, int vid) { return surf->VertexNY(vid); }

float VertexNZ(Surface* surf, int vid) { return surf->VertexNZ(vid); }

float VertexRed(Surface* surf, int vid) { return surf->VertexRed(vid); }

float VertexGreen(Surface* surf, int vid) { return surf->VertexGreen(vid); }

float VertexBlue(Surface* surf, int vid) { return surf->VertexBlue(vid); }

float VertexAlpha(Surface* surf, int vid) { return surf->VertexAlpha(vid); }

float VertexU(Surface* surf, int vid, int coord_set) { return surf->VertexU(vid, coord_set); }

float VertexV(Surface* surf, int vid, int coord_set) { return surf->VertexV(vid, coord_set); }

float VertexW(Surface* surf, int vid, int coord_set) { return surf->VertexW(vid, coord_set); }

// A null surface is ignored, unlike in the vertex commands above.
void UpdateTexCoords(Surface* surf) {
  if (surf) Guarded([&] { surf->UpdateTexCoords(); });
}

void PaintSurface(Surface* surf, Brush* brush) {
  Guarded([&] { surf->PaintSurface(*brush); });
}

Brush* GetSurfaceBrush(Surface* surf) {
  return Guarded([&] { return surf->GetSurfaceBrush(); });
}

VELTRIM_USERDATA_COMMANDS(Surface, Surface)
