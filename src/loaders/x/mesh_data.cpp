/*
 * Reads a mesh template's numbers into positions, triangles, normals and texture coordinates.
 * Vertices have to come first: the same reader runs on from them to the faces, and their number
 * limits how many normals and texture coordinates are stored. Positions and normals both go
 * through FlipZ after the placement, so they stay in one space. Faces are cut into triangles, and
 * first_triangles records which face each came from, because material lists count by face.
 */
#include "loaders/x/mesh_data.h"

#include <algorithm>
#include <limits>

#include "loaders/x/number_reader.h"

namespace veltrim::loadX {
namespace {

/// Reads a count and a list, and calls visit(index, floats) for at most `most` entries of kSize floats.
template <int kSize, class Visit>
void ReadEntries(NumberReader& numbers, int most, Visit visit) {
  const int count = std::min(numbers.ReadInt(), most);
  // Takes the whole list off `numbers`, even when fewer entries are used, so that the caller goes
  // on behind it. An incomplete last entry is dropped: seven floats make two entries of three.
  NumberReader list = numbers.ReadList();
  float entry[kSize];
  for (int index = 0; index < count && list.ReadFloats(entry, kSize); ++index) visit(index, entry);
}

void ReadVertices(NumberReader& numbers, const Transform& placement, Geometry& vertices) {
  std::vector<float>& positions = vertices.positions;
  ReadEntries<3>(numbers, std::numeric_limits<int>::max(), [&](int, const float* xyz) {
    const Vector position = (placement * Vector::At(xyz)).FlipZ();
    positions.insert(positions.end(), {position.x, position.y, position.z});
  });
  vertices.ResizeVertices(static_cast<int>(positions.size() / 3));
}

// The corners found decide, not the declared number, which only tells where a face ends when
// semicolons stand between corners. "3;0,1,2;," ends at the semicolon with a comma, "3;0;1;2;" at
// the third corner.
void ReadFace(NumberReader& list, std::vector<Corners>& triangles) {
  const int declared = list.ReadInt();
  int corners[4], count = 0;
  while (!list.AtEnd()) {
    const int vertex = list.ReadInt();
    if (count < 4) corners[count] = vertex;
    ++count;
    // Some exporters put semicolons between the corners too.
    if (list.Passed(';') && (list.Passed(',') || count >= declared)) break;
  }
  if (count == 3 || count == 4) triangles.push_back({corners[0], corners[1], corners[2]});
  // A quad 4, 5, 6, 7 becomes 4, 5, 6 and 6, 7, 4.
  if (count == 4) triangles.push_back({corners[2], corners[3], corners[0]});
}

void ReadFaces(NumberReader& numbers, MeshData& data) {
  const int count = numbers.ReadInt();
  NumberReader list = numbers.ReadList();
  while (data.CountFaces() < count && !list.AtEnd()) {
    ReadFace(list, data.object.triangles);
    // Added even for a face that made no triangle, so that face numbers still match the file: a
    // triangle, a face of two corners and a quad give 0, 1, 1, 3.
    data.first_triangles.push_back(static_cast<int>(data.object.triangles.size()));
  }
}

/// Keeps the normal's length. A basis that cannot be inverted leaves it as it is.
Vector TurnNormal(const MMatrix& inverse_transposed, const Vector& normal) {
  const Vector turned = inverse_transposed * normal;
  const Vector rescaled = turned * (normal.Length() / turned.Length());
  // A zero normal ends up here as 0 / 0 and is also returned unchanged.
  return rescaled.IsFinite() ? rescaled : normal;
}

void ReadNormals(NumberReader numbers, const MMatrix& basis, Geometry& vertices) {
  // Keeps normals perpendicular under uneven scaling: where the basis doubles x, this halves the
  // normal's x.
  const MMatrix inverse_transposed = basis.Inverse().Transposed();
  ReadEntries<3>(numbers, vertices.vertex_count, [&](int vertex, const float* xyz) {
    vertices.SetNormal(vertex, TurnNormal(inverse_transposed, Vector::At(xyz)).FlipZ());
  });
}

void ReadTexCoords(NumberReader numbers, Geometry& vertices) {
  ReadEntries<2>(numbers, vertices.vertex_count,
                 [&](int vertex, const float* uv) { std::copy_n(uv, 2, &vertices.uvs0[2 * vertex]); });
}

}  // namespace

MeshData ReadMeshData(const Template& mesh, const Transform& placement) {
  MeshData data;
  Geometry& vertices = data.object.vertices;
  NumberReader numbers(mesh.data);
  ReadVertices(numbers, placement, vertices);
  ReadFaces(numbers, data);
  if (const Template* normals = FindChild(mesh, TemplateType::mesh_normals)) {
    ReadNormals(NumberReader(normals->data), placement.basis, vertices);
    // Set by the presence of the block alone, even if its list is shorter than the vertices.
    data.has_normals = true;
  }
  if (const Template* coords = FindChild(mesh, TemplateType::mesh_texture_coords)) {
    ReadTexCoords(NumberReader(coords->data), vertices);
  }
  return data;
}

}  // namespace veltrim::loadX
