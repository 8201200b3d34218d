/*
 * Edits and reads a surface's arrays, which are shared with its copies until one side changes.
 * Every edit passes through EditWithinBounds, which first parts the surface from its copies, then
 * stamps and marks what will change, and hands out the arrays. Positions are stored with z
 * flipped, so the methods flip them on the way in and out.
 */
#include "mesh/surface/surface.h"

#include "mesh/surface/smooth_normals.h"

namespace veltrim {

Geometry& Surface::Edit(int groups) {
  // Culling spheres are worked out from positions alone, so other edits need not reach the
  // dependents.
  if (groups & Dirty::positions) dependents_.NoteMoved();
  return EditWithinBounds(groups);
}

Geometry& Surface::EditWithinBounds(int groups) {
  // Copies keep the old block. The new one takes the geometry and its stamp but starts with
  // buffers of its own. This comes before the lines below, which would otherwise mark the copies
  // as changed too.
  if (shared_.use_count() > 1)
    shared_ = std::allocate_shared<Shared>(RecycledAllocator<Shared>(),
                                           Shared{{}, shared_->geometry, shared_->shape_stamp});
  // One counter serves all surfaces, so equal stamps mean equal shape. Colours, normals and
  // texture coordinates leave the stamp alone.
  if (groups & (Dirty::positions | Dirty::indices)) shared_->shape_stamp = ++latest_shape_stamp_;
  shared_->buffers.MarkDirty(groups);
  return shared_->geometry;
}

int Surface::AddVertex(const Vector& position, float u, float v) {
  Geometry& edited = Edit(Dirty::all & ~Dirty::indices);
  const int vertex = edited.vertex_count;
  edited.ResizeVertices(vertex + 1);
  edited.SetPosition(vertex, position.FlipZ());
  edited.uvs0[2 * vertex] = u;
  edited.uvs0[2 * vertex + 1] = v;
  return vertex;
}

int Surface::AddTriangle(int a, int b, int c) {
  Edit(Dirty::indices).AddTriangle({a, b, c});
  return CountTriangles();
}

void Surface::ClearSurface(bool vertices, bool triangles) {
  Geometry& edited = Edit(Dirty::all);
  if (vertices) {
    edited.ResizeVertices(0);
    // Undoes the widening that a third coordinate brought.
    edited.uvs1_components = 2;
  }
  if (triangles) {
    edited.triangle_count = 0;
    edited.indices.clear();
  }
}

// Later triangles move down by one: removing 1 of 4 erases indices 3 to 5, and the old triangle 2
// becomes 1. A number out of range returns before Edit, so it neither unshares nor marks anything.
void Surface::RemoveTri(int triangle) {
  if (triangle < 0 || triangle >= CountTriangles()) return;
  Geometry& edited = Edit(Dirty::indices);
  const auto first = edited.indices.begin() + 3 * triangle;
  edited.indices.erase(first, first + 3);
  --edited.triangle_count;
}

void Surface::VertexColor(int vertex, const Color& color) {
  float* rgba = &Edit(Dirty::colors).colors[4 * vertex];
  rgba[0] = color.red, rgba[1] = color.green, rgba[2] = color.blue, rgba[3] = color.alpha;
}

Color Surface::VertexColor(int vertex) const {
  const float* rgba = &geometry().colors[4 * vertex];
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void Surface::VertexTexCoords(int vertex, const Vector& uvw, int set) {
  Geometry& edited = Edit(Dirty::uvs);
  const bool has_w = set != 0 && set != 1;
  // Widening changes how far apart the vertices lie in uvs1, so it must come before the address is
  // worked out.
  if (has_w) edited.WidenUvs1();
  float* stored = set == 0 ? &edited.uvs0[2 * vertex] : &edited.uvs1[edited.uvs1_components * vertex];
  stored[0] = uvw.x;
  stored[1] = uvw.y;
  if (has_w) stored[2] = uvw.z;
}

Vector Surface::VertexTexCoords(int vertex, int set) const {
  const Geometry& arrays = geometry();
  const float* stored = set == 0 ? &arrays.uvs0[2 * vertex] : &arrays.uvs1[arrays.uvs1_components * vertex];
  // The third coordinate reads as 0 while set 1 is still two wide.
  const bool has_w = set != 0 && set != 1 && arrays.uvs1_components == 3;
  return {stored[0], stored[1], has_w ? stored[2] : 0};
}

Vector Surface::TriangleNormal(int triangle) const {
  const auto [a, b, c] = geometry().CornersOf(triangle);
  // The length is twice the triangle's area. Corners (0,0,0), (0,1,0), (1,0,0) give (0,0,-1).
  return (VertexPosition(b) - VertexPosition(a)).Cross(VertexPosition(c) - VertexPosition(b));
}

void Surface::SurfaceColor(float red, float green, float blue) {
  SurfaceRed(red);
  SurfaceGreen(green);
  SurfaceBlue(blue);
}

void Surface::SurfaceColor(float red, float green, float blue, float alpha) {
  SurfaceColor(red, green, blue);
  SurfaceAlpha(alpha);
}

void Surface::FillChannel(int channel, float value) {
  std::vector<float>& colors = Edit(Dirty::colors).colors;
  // Colours lie as four floats a vertex, so channel 1 of two vertices is at 1 and 5.
  for (std::size_t at = channel; at < colors.size(); at += 4) colors[at] = value;
}

// Only this surface is passed, so seams towards other surfaces stay visible.
void Surface::UpdateNormals() { SmoothNormals({&Edit(Dirty::normals)}); }

void Surface::UpdateTexCoords() {
  Geometry& edited = Edit(Dirty::uvs);
  edited.WidenUvs1();
  Box bounds;
  edited.GrowBounds(bounds);
  const Vector size = bounds.Size();
  for (int vertex = 0; vertex < edited.vertex_count; ++vertex) {
    const Vector offset = VertexPosition(vertex) - bounds.min_pt;
    // An axis without extent gets 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis)
      edited.uvs1[3 * vertex + axis] = size[axis] > 0 ? offset[axis] / size[axis] : 0;
  }
}

}  // namespace veltrim
