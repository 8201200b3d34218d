/*
 * Rebuilds a fluid's surface for each camera and draws it straight from memory. Enlist runs
 * Polygonise, which picks the field and fills vertices_; Store copies them into the first surface,
 * while SortPosition and Render read vertices_ itself. Each Enlist overwrites that array, so a
 * camera's drawing has to be done before the next camera enlists the fluid.
 */
#include "terrain/volume/fluid.h"

#include "core/gl/draw_scope.h"
#include "core/scene/camera.h"
#include "mesh/surface/draw.h"
#include "terrain/volume/cube_grid.h"

namespace veltrim {
namespace {

void Store(const std::vector<IsoVertex>& vertices, Geometry& geometry) {
  geometry.triangle_count = 0;
  geometry.indices.clear();
  geometry.ResizeVertices(static_cast<int>(vertices.size()));
  for (int vertex = 0; vertex < geometry.vertex_count; ++vertex) {
    geometry.SetPosition(vertex, vertices[vertex].position);
    geometry.SetNormal(vertex, vertices[vertex].normal);
  }
}

/// Without texture coordinates, so that layers are projected from the positions.
gl::Batch TriangleList(const std::vector<IsoVertex>& vertices) {
  gl::Batch batch;
  // The arrays point into `vertices`, which must not be empty and has to stay unchanged until the
  // draw; Enlist lists no fluid without vertices.
  batch.positions = gl::Array::InMemory(&vertices.front().position, 3, sizeof(IsoVertex));
  batch.normals = gl::Array::InMemory(&vertices.front().normal, 3, sizeof(IsoVertex));
  batch.vertex_count = static_cast<int>(vertices.size());
  return batch;
}

}  // namespace

Fluid* Fluid::CreateFluid() {
  Owned<Fluid> fluid = Create<Fluid>("Fluid", nullptr);
  fluid->CreateSurface();
  // The bounds of a mesh without vertices, whose sphere every camera sees.
  fluid->FixBounds(fluid->GetBounds());
  return fluid.release();
}

void Fluid::FluidArray(const float* data, int width, int height, int depth) {
  field_mode = FieldMode::kArray;
  // A function left set would win over the array in Polygonise.
  field_function = nullptr;
  field_array = {data, width, height, depth};
}

const Field& Fluid::GatherBlobs(const Camera& camera) {
  metaballs_.Clear();
  for (Blob* blob : blobs) {
    // Outside kAllBlobs a blob that the camera doesn't see adds no charge, so the surface can
    // change shape as blobs leave the view.
    if (field_mode == FieldMode::kAllBlobs || camera.EntityInFrustum(blob) != 0)
      metaballs_.Add(blob->WorldPosition(), blob->charge);
  }
  return metaballs_;
}

void Fluid::Polygonise(const Camera& camera) {
  const auto build = [&](const Field& field) {
    BuildCubeGrid({field, threshold, (brush.fx & Fx::flat_shaded) != 0},
                  {camera.WorldPosition(), camera.range_far, camera.frustum}, vertices_);
  };
  if (field_function) {
    build(HostField(field_function));
    // The function is the host's code and may have changed the GL state.
    gl::ForgetState();
  } else if (field_mode == FieldMode::kArray) {
    build(ArraysField(field_array, MQ_GetInvMatrix()));
  } else {
    build(GatherBlobs(camera));
  }
}

void Fluid::Enlist(Camera& camera) {
  Polygonise(camera);
  // Done even without vertices, so that the surface doesn't keep those of an earlier build.
  Store(vertices_, surfaces.front()->EditWithinBounds(Dirty::all));
  if (!vertices_.empty()) camera.RenderListAdd(*this, Alpha());
}

Vector Fluid::SortPosition() const {
  Box drawn;
  for (const IsoVertex& vertex : vertices_) drawn.Grow(vertex.position);
  return DrawnCentre(drawn);
}

void Fluid::Render() {
  const Surface& surface = *surfaces.front();
  Appearance appearance = Appearance::Of(brush, order);
  // TriangleList supplies no colours for this flag to use.
  appearance.fx &= ~Fx::vertex_colors;
  // The surface's brush counts only for the layers that it offers a shader.
  const Brush* surface_brush = surface.shader ? &surface.brush : nullptr;
  Draw({TriangleList(vertices_), Matrix(), appearance, brush, surface_brush, surface.shader});
}

}  // namespace veltrim
