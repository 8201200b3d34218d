/*
 * Puts a mesh on a camera's render list and draws it one surface at a time. RenderAt and
 * UpdateShadow both take their arrays from DrawnBatch, so a shadow is cast by the same pose that
 * is drawn.
 */
#include <algorithm>

#include "core/gl/state.h"
#include "core/scene/camera.h"
#include "mesh/model/mesh.h"
#include "mesh/surface/draw.h"

namespace veltrim {

bool Mesh::Alpha() const {
  return brush.AsksForBlending() || std::any_of(surfaces.begin(), surfaces.end(), [](const auto& surface) {
           return surface->brush.AsksForBlending();
         });
}

// GetBounds has to run before `cull_radius` is read, since measuring may renew the radius. Its
// sign only tells a set radius from a derived one, hence the abs. The largest axis scale is used
// so that the sphere still covers a mesh stretched unevenly.
Sphere Mesh::BoundingSphere() {
  const Vector centre = TransformPoint(mat, GetBounds().Centre().FlipZ());
  const Vector scale = EntityScale(true);
  return {centre,
          std::abs(cull_radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)})};
}

void Mesh::Enlist(Camera& camera) {
  if (!surfaces.empty()) camera.RenderListAdd(*this, Alpha());
}

gl::Batch Mesh::DrawnBatch(std::size_t index) {
  gl::Batch batch = surfaces[index]->UpdateVBO();
  // A pose is drawn about once, so a buffer for it would only add a copy. The other arrays stay shared.
  if (show_deformed) batch.positions = gl::Array::InMemory(DrawnPositions(index).data(), 3);
  return batch;
}

void Mesh::RenderAt(const Matrix& world, int draw_order) {
  Appearance entity = Appearance::Of(brush, draw_order);
  for (std::size_t index = 0; index < surfaces.size(); ++index) {
    const Surface* surface = surfaces[index].get();
    // Once one surface is blended, all that follow it are too.
    entity.blended = entity.blended || surface->brush.AsksForBlending();
    Draw({DrawnBatch(index), world, entity.With(surface->brush), brush, &surface->brush, surface->shader});
  }
}

void Mesh::UpdateShadow() {
  gl::MatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glMultMatrixf(DrawMatrix().data());
  for (std::size_t index = 0; index < surfaces.size(); ++index) gl::DrawBatch(DrawnBatch(index), false);
  glPopMatrix();
}

void Mesh::ShadeEntity(Shader* shader) {
  // Goes through OwnSurfaces because it writes to the surfaces, which RepeatMesh lets several
  // meshes share.
  for (const auto& surface : OwnSurfaces()) surface->shader = shader;
}

void Mesh::SetBlend(int blend) {
  brush.blend = blend;
  for (const auto& surface : surfaces) surface->brush.blend = blend;
}

}  // namespace veltrim
