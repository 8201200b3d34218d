/*
 * Builds a boolean out of world-space copies of both meshes. Each copy is first scanned into
 * triangles for cutting and a solid for telling sides; then its surfaces are emptied and refilled
 * with the pieces to keep, and the two copies are joined into one.
 */
#include "collision/world/csg.h"

#include "collision/world/csg_cutting.h"
#include "collision/world/csg_solid.h"
#include "mesh/model/mesh.h"

namespace veltrim {
namespace CSG {
namespace {

/// A top-level copy with its vertices where the mesh has them in the world.
Owned<Mesh> CopyMeshAt(Mesh& mesh) {
  Owned<Mesh> copy(mesh.CopyMesh(nullptr));
  copy->TransformMesh(mesh.mat);
  return copy;
}

struct Operand {
  Triangles triangles;
  Solid solid;  ///< Also has the triangles that are too thin to cut or be cut.
};

Operand ScanObject(const Mesh& mesh) {
  Triangles triangles;
  std::vector<TriangleCorners> faces;
  for (int surf = 0; surf < mesh.CountSurfaces(); ++surf) {
    const Surface& surface = *mesh.surfaces[surf];
    const auto corner_at = [&](int vertex) {
      const Vector uv = surface.VertexTexCoords(vertex, 0);
      return CSGTriangle::Corner{surface.VertexPosition(vertex), uv.x, uv.y};
    };
    surface.geometry().ForEachTriangle([&](int, const Corners& vertices) {
      const auto a = corner_at(vertices[0]), b = corner_at(vertices[1]), c = corner_at(vertices[2]);
      faces.push_back({a.position, b.position, c.position});
      MakeTriangle(surf, {a, b, c}, triangles);
    });
  }
  return {std::move(triangles), Solid(faces)};
}

void AddPiece(const CSGTriangle& piece, Surface& surface) {
  // Pieces share no vertices, so each corner can carry its own piece's flat normal.
  const int first = surface.CountVertices();
  for (const auto& [position, u, v] : piece.corners)
    surface.VertexNormal(surface.AddVertex(position, u, v), piece.normal);
  surface.AddTriangle(first, first + 1, first + 2);
}

/// Replaces the mesh's geometry with the pieces of `own` that lie on the wanted side of `other`.
void RebuildMesh(Mesh& mesh, const Operand& own, const Operand& other, Side wanted, bool keep_coplanar) {
  // The surface that now takes the pieces of each original one, indexed by surf.
  std::vector<Surface*> filling;
  for (const auto& surface : mesh.surfaces) {
    surface->ClearSurface(true, true);
    filling.push_back(surface.get());
  }

  const Triangles pieces = CutAlong(own.triangles, other.triangles);
  Effort effort = Effort::Ample(pieces.size());
  for (const CSGTriangle& piece : pieces) {
    const Side side = other.solid.SideOf(piece, effort);
    // Only a union keeps coplanar pieces, and only those from b, so that a shared face does not
    // appear twice.
    if (side == Side::kCoplanar ? !keep_coplanar : side != wanted) continue;
    Surface*& surface = filling[piece.surf];
    surface = &mesh.SurfaceWithRoom(*surface, 3);
    AddPiece(piece, *surface);
  }
}

}  // namespace

Mesh* MeshCSG(Mesh* a, Mesh* b, int method) {
  Owned<Mesh> from_a = CopyMeshAt(*a), from_b = CopyMeshAt(*b);
  // Both are scanned before either is rebuilt, since rebuilding empties a mesh while the other
  // still has to be cut along its old triangles.
  const Operand first = ScanObject(*from_a), second = ScanObject(*from_b);

  const bool unites = method == Method::unite;
  RebuildMesh(*from_a, first, second, method == Method::intersect ? Side::kInside : Side::kOutside, false);
  RebuildMesh(*from_b, second, first, unites ? Side::kOutside : Side::kInside, unites);
  // What is left of b lines the hole in a, so it has to face the other way.
  if (method == Method::subtract) from_b->FlipMesh();
  from_b->AddMesh(from_a.get());
  return from_a.release();
}

}  // namespace CSG

Mesh* Mesh::MeshCSG(Mesh* other, int method) { return CSG::MeshCSG(this, other, method); }

}  // namespace veltrim
