#pragma once

#include <vector>

#include "mesh/model/mesh.h"

namespace veltrim {

class Sprite;

/// The point sprites of one key, drawn in a single call and kept for some further draws as a trail. It is a
/// top-level entity from the first use of its key until it is freed. Its brush and order are the key, and its
/// one surface holds the points in GL world space, oldest first.
class ParticleBatch : public Mesh {
 public:
  static inline StaticList<ParticleBatch> particle_batch_list;

  /// The batch for the sprite's key, made if there is none.
  static ParticleBatch& For(const Sprite& sprite);
  /// Comes after the camera's walk, which cannot reach a batch that was made during it.
  static void EnlistRemaining(Camera& camera);

  /// How much a point's colour changes over the length of the trail.
  void ParticleColor(const Color& change);
  void ParticleTrail(int length) { trail = std::max(length, 1); }
  /// How far a point moves at each draw, in GL space.
  void ParticleVector(const Vector& drift) { drift.Store(px, py, pz); }

  /// Adds a point for this pass.
  void Add(const Sprite& sprite);
  void Enlist(Camera& camera) override;
  Vector SortPosition() const override;
  /// Draws the points, and then ages them.
  void Render() override;

  int trail = 1;  ///< About how many draws a point lasts.

 private:
  struct Point {
    Vector position;
    Color color;
  };

  void AppendArrivals(Geometry& points);
  void DrawPoints(Surface& surface) const;
  void FadeAndDrift(Geometry& points) const;

  std::vector<Point> arrivals_;  // This pass's points, which join the surface only if it is drawn.
  bool enlisted_ = false;
  ListLink<ParticleBatch> batch_link_;
};

}  // namespace veltrim
