/*
 * Edits the vertices, triangles and colours of a whole mesh in place. The edits of geometry reach
 * the surfaces through OwnSurfaces and name what they change to Edit; most go through
 * ChangePositions and ChangeNormals, which work in GL space, so arguments given in the other
 * handedness have their z flipped on the way.
 */
#include "mesh/model/mesh.h"

namespace veltrim {
namespace {

/// `change` takes and gives GL space.
template <class Change>
void ChangePositions(Mesh& mesh, Change change) {
  for (const auto& surface : mesh.OwnSurfaces()) {
    Geometry& edited = surface->Edit(Dirty::positions);
    for (int vertex = 0; vertex < edited.vertex_count; ++vertex)
      edited.SetPosition(vertex, change(edited.Position(vertex)));
  }
}

template <class Change>
void ChangeNormals(Mesh& mesh, Change change) {
  for (const auto& surface : mesh.OwnSurfaces()) {
    Geometry& edited = surface->Edit(Dirty::normals);
    for (int vertex = 0; vertex < edited.vertex_count; ++vertex)
      edited.SetNormal(vertex, change(edited.Normal(vertex)));
  }
}

/// Shrinks the target box to the proportions of `extent`, keeping it centred.
void KeepProportions(const Vector& extent, Vector& corner, Vector& size) {
  // An axis on which the mesh is flat sets no limit.
  const auto ratio = [&](int axis) { return extent[axis] == 0 ? 0 : extent[axis] / size[axis]; };
  // Each ratio is the share of the target that the mesh would fill unscaled, so the largest
  // belongs to the axis that limits the scale. An extent of 2 x 4 x 2 in a target of 10 x 10 x 10
  // gives 0.2, 0.4 and 0.2, so the height is tightest, the fitted size is 5 x 10 x 5 and the
  // corner moves by 2.5 in x and z.
  const float w = ratio(0), h = ratio(1), d = ratio(2);
  const int tightest = w >= h && w >= d ? 0 : h > d ? 1 : 2;
  const auto fitted = [&](int axis) {
    return axis == tightest ? size[axis] : extent[axis] == 0 ? 0 : extent[axis] / ratio(tightest);
  };
  const Vector fitted_size{fitted(0), fitted(1), fitted(2)};
  corner += (size - fitted_size) * 0.5f;
  size = fitted_size;
}

}  // namespace

void Mesh::FlipMesh() {
  for (const auto& surface : OwnSurfaces()) {
    Geometry& edited = surface->Edit(Dirty::indices);
    for (int triangle = 0; triangle < edited.triangle_count; ++triangle) {
      // Swapping the first and third corner turns 0, 1, 2 into 2, 1, 0, which reverses the winding
      // and so the side the triangle faces. The normals are negated afterwards to agree with it.
      std::swap(edited.indices[3 * triangle], edited.indices[3 * triangle + 2]);
    }
  }
  ChangeNormals(*this, [](const Vector& normal) { return -normal; });
}

void Mesh::PaintMesh(const Brush& paint) {
  for (const auto& surface : OwnSurfaces()) surface->PaintSurface(paint);
}

// Sets the colour on the surfaces; the mesh's own `brush` is left as it is.
void Mesh::MeshColor(float red, float green, float blue) {
  for (const auto& surface : OwnSurfaces()) surface->SurfaceColor(red, green, blue);
}

void Mesh::MeshColor(float red, float green, float blue, float alpha) {
  for (const auto& surface : OwnSurfaces()) surface->SurfaceColor(red, green, blue, alpha);
}

void Mesh::MeshRed(float red) {
  for (const auto& surface : OwnSurfaces()) surface->SurfaceRed(red);
}

void Mesh::MeshGreen(float green) {
  for (const auto& surface : OwnSurfaces()) surface->SurfaceGreen(green);
}

void Mesh::MeshBlue(float blue) {
  for (const auto& surface : OwnSurfaces()) surface->SurfaceBlue(blue);
}

void Mesh::MeshAlpha(float alpha) {
  for (const auto& surface : OwnSurfaces()) surface->SurfaceAlpha(alpha);
}

void Mesh::ScaleMesh(const Vector& scale) {
  ChangePositions(*this, [&](const Vector& position) { return position.Times(scale); });
}

void Mesh::RotateMesh(float pitch, float yaw, float roll) {
  TransformMesh(Matrix::Rotation(pitch, yaw, roll));
}

void Mesh::PositionMesh(const Vector& offset) {
  // The positions are in GL space and the offset is not, so an offset of 5 in z is added as -5.
  ChangePositions(*this, [&](const Vector& position) { return position + offset.FlipZ(); });
}

void Mesh::TransformMesh(const Matrix& matrix) {
  ChangePositions(*this, [&](const Vector& position) { return TransformPoint(matrix, position); });
  ChangeNormals(*this, [&](const Vector& normal) { return TransformDirection(matrix, normal); });
}

void Mesh::FitMesh(Vector corner, Vector size, bool uniform) {
  Box box;
  // Measured afresh, since GetBounds may return a box given to FixBounds, which need not match the
  // vertices.
  for (const auto& surface : OwnSurfaces()) surface->geometry().GrowBounds(box);
  const Vector extent = box.Size();
  if (uniform) KeepProportions(extent, corner, size);

  const auto is_flat = [&](int axis) { return std::abs(extent[axis]) < 0.0001; };
  ChangePositions(*this, [&](const Vector& position) {
    // The box is not in GL space, so the position is flipped before it is compared and the result
    // is flipped back. On an axis from 2 to 6, a vertex at 3 has the fraction 0.25 and lands a
    // quarter of the way into the target. A flat axis gives 0, which avoids a division by almost
    // nothing and puts its vertices at the corner.
    const Vector offset = position.FlipZ() - box.min_pt;
    const auto fraction = [&](int axis) { return is_flat(axis) ? 0 : offset[axis] / extent[axis]; };
    return (corner + Vector{fraction(0), fraction(1), fraction(2)}.Times(size)).FlipZ();
  });

  // Nothing is stretched along an axis that has no size before or after, and such a mesh needs its normals.
  const auto shrink = [&](int axis) {
    return extent[axis] == 0 || size[axis] == 0 ? 1 : extent[axis] / size[axis];
  };
  // Normals scale by the inverse of the stretch, or they would lean off a slanted face: an axis
  // stretched from 2 to 10 multiplies them by 0.2.
  ChangeNormals(*this, [&](const Vector& normal) { return normal.Times({shrink(0), shrink(1), shrink(2)}); });
}

void Mesh::UpdateNormals() {
  for (const auto& surface : surfaces) surface->UpdateNormals();
}

}  // namespace veltrim
