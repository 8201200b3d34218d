/*
 * Gathers the sprites of a pass into batches by key and draws each batch as GL points. Added
 * points wait in arrivals_ until Render moves them into the surface, draws them, drops the oldest
 * and ages the rest for the next draw. EnlistRemaining closes the pass: it enlists the visible
 * batches that are not enlisted yet, discards what waits in those that stay out, and resets the
 * flag for the next pass.
 */
#include "terrain/sprites/particle_batch.h"

#include <optional>

#include "core/gl/point_sprites.h"
#include "mesh/surface/draw.h"
#include "terrain/sprites/batching.h"
#include "terrain/sprites/sprite.h"

namespace veltrim {
namespace {

constexpr Box kEverywhere{{-1e9f, -1e9f, -1e9f}, {1e9f, 1e9f, 1e9f}};

/// The brush holds the colour change plus this. So a plain brush means -1, a fade to nothing, and a change of
/// -1..1 makes the batch neither invisible nor blended.
constexpr float kColorBias = 2;

constexpr int kPointArrays = Dirty::all & ~Dirty::indices;

/// In pixels, at a distance of 1.
float PointSize(const Texture* texture, const Camera& camera) {
  // Stands in for the width when there is no texture. A 64 pixel texture in a viewport 600 high
  // gives 64 * 600 / 2 = 19200, no texture gives 600.
  constexpr int kQuadWidth = 2;
  const int width = texture && texture->width > 0 ? texture->width : kQuadWidth;
  return static_cast<float>(width) * static_cast<float>(std::max(camera.vheight, 1)) * 0.5f;
}

// The arrays are flat, with three floats per position and four per colour, and the oldest points
// are at the front. `count` must not exceed the number of vertices.
void DropOldest(Geometry& points, int count) {
  points.positions.erase(points.positions.begin(), points.positions.begin() + 3 * count);
  points.colors.erase(points.colors.begin(), points.colors.begin() + 4 * count);
  points.ResizeVertices(points.vertex_count - count);
}

}  // namespace

ParticleBatch& ParticleBatch::For(const Sprite& sprite) {
  const BatchKey key = BatchKey::Of(sprite);
  for (ParticleBatch* batch : particle_batch_list) {
    if (BatchKey::Of(*batch) == key) return *batch;
  }

  Owned<ParticleBatch> batch = Create<ParticleBatch>("", nullptr);
  batch->CreateSurface();
  batch->FixBounds(kEverywhere);
  batch->brush = key.ToBrush();
  batch->order = key.order;
  particle_batch_list.PushBack(batch.get(), batch->batch_link_);
  return *batch.release();
}

void ParticleBatch::EnlistRemaining(Camera& camera) {
  for (ParticleBatch* batch : particle_batch_list) {
    if (!batch->enlisted_ && !batch->Hidden() && batch->brush.alpha != 0) batch->Enlist(camera);
    // Otherwise the points of a hidden batch would pile up and all appear at once when it is shown
    // again.
    if (!batch->enlisted_) batch->arrivals_.clear();
    batch->enlisted_ = false;
  }
}

void ParticleBatch::ParticleColor(const Color& change) {
  // A change of -1 is stored as 1. FadeAndDrift takes the bias off again, so with a trail of 10
  // each draw adds -0.1.
  brush.BrushColor(change.red + kColorBias, change.green + kColorBias, change.blue + kColorBias);
  brush.BrushAlpha(change.alpha + kColorBias);
}

void ParticleBatch::Add(const Sprite& sprite) {
  arrivals_.push_back({Translation(sprite.mat), sprite.brush.color()});
}

void ParticleBatch::Enlist(Camera& camera) {
  camera.RenderListAdd(*this, Alpha());
  enlisted_ = true;
}

Vector ParticleBatch::SortPosition() const {
  Box drawn;
  const Geometry& trail_points = surfaces.front()->geometry();
  for (int vertex = 0; vertex < trail_points.vertex_count; ++vertex)
    drawn.Grow(trail_points.Position(vertex));
  // The arrivals are not in the surface until Render appends them, so the trail alone would give a
  // stale centre, or none for a new batch.
  for (const Point& point : arrivals_) drawn.Grow(point.position);
  return DrawnCentre(drawn);
}

void ParticleBatch::Render() {
  Surface& surface = *surfaces.front();
  if (arrivals_.empty() && surface.CountVertices() == 0) return;
  AppendArrivals(surface.EditWithinBounds(kPointArrays));
  // Comes before the ageing, so that a new point is drawn once at its own place and in its own
  // colour.
  DrawPoints(surface);

  Geometry& points = surface.EditWithinBounds(kPointArrays);
  // With 10 arrivals per draw and a trail of 4 the surface settles at 40 points, of which 10 go
  // each time. A trail of 1 drops everything just drawn. ParticleTrail raises shorter lengths to
  // 1, which keeps the division defined.
  DropOldest(points, points.vertex_count / trail);
  FadeAndDrift(points);
}

void ParticleBatch::AppendArrivals(Geometry& points) {
  // Appending at the end keeps the points oldest first, as DropOldest needs.
  int vertex = points.vertex_count;
  points.ResizeVertices(vertex + static_cast<int>(arrivals_.size()));
  for (const Point& point : arrivals_) {
    points.SetPosition(vertex, point.position);
    std::copy_n(point.color.data(), 4, &points.colors[4 * vertex]);
    ++vertex;
  }
  arrivals_.clear();
}

void ParticleBatch::DrawPoints(Surface& surface) const {
  gl::Batch batch = surface.UpdateVBO();
  batch.mode = GL_POINTS;
  batch.index_type = GL_NONE;
  batch.normals = {};

  Appearance appearance;
  appearance.blend = brush.blend;
  appearance.fx = Fx::full_bright | Fx::vertex_colors;
  appearance.blended = Alpha();
  appearance.depth_tested = order == 0;

  // A shader decides for itself what becomes of a point.
  std::optional<gl::PointSprites> squares;
  if (!surface.shader) squares.emplace(PointSize(brush.GetBrushTexture(0), *Global::camera_in_use));
  // The points are in world space already, hence the identity matrix. `squares` is declared
  // outside the condition so that it lasts until this call is done.
  Draw({batch, Matrix{}, appearance, brush, nullptr, surface.shader});
}

void ParticleBatch::FadeAndDrift(Geometry& points) const {
  const auto step = [&](float biased) { return (biased - kColorBias) / static_cast<float>(trail); };
  const float fade[] = {step(brush.red), step(brush.green), step(brush.blue), step(brush.alpha)};
  for (int vertex = 0; vertex < points.vertex_count; ++vertex) {
    points.SetPosition(vertex, points.Position(vertex) + Vector{px, py, pz});
    for (int channel = 0; channel < 4; ++channel) points.colors[4 * vertex + channel] += fade[channel];
  }
}

}  // namespace veltrim
