#pragma once

#include "collision/geometry/collision.h"
#include "collision/geometry/shapes.h"
#include "collision/geometry/transform.h"

namespace veltrim {

class MeshCollider;

/// The shape that a destination is tested as. Pick modes use the same numbers; any other is never hit.
struct CollisionMethod {
  enum : int { kSphere = 1, kPolygons = 2, kBox = 3 };
};

/// What a mover does at a hit. Any other number slides without a limit on the step.
struct CollisionResponse {
  enum : int { kStop = 1, kSlide = 2, kSlideHorizontally = 3 };
};

/// One move of an upright ellipsoid, or one pick. It works in sweep space: the world in command space, with y
/// scaled so that the ellipsoid is a sphere. A move is Detect on every destination, then Respond to the
/// nearest hit, over again until nothing is hit or Respond ends it.
struct CollisionInfo {
  /// After this many responses the move gives up and returns to its start.
  static constexpr int kMaxHits = 10;

  /// `ellipsoid` holds the horizontal radius in x and the vertical one in y.
  CollisionInfo(const Vector& target, const Vector& start, const Vector& ellipsoid);
  /// A pick, whose sweep space is the world.
  CollisionInfo(const Line& line, float pick_radius);

  /// Starts the sweep anew between two points of sweep space.
  void Aim(const Vector& target, const Vector& start);

  /// Where the current sweep starts in the world.
  Vector SweepStart() const { return Unscaled(move_line.origin); }
  /// False only when the current sweep cannot touch anything inside a sphere of the world (command space).
  bool MayReach(const Sphere& sphere) const;

  /// Tests the current sweep against a destination that `placement` puts into the world, and returns whether
  /// it replaced `col`. Spheres and boxes are `dest_radius` and `dest_box`; `tree` may be null.
  bool Detect(Collision* col, const Transform& placement, const MeshCollider* tree, int method) const;
  /// Where in the world the mover touches at a hit of the current sweep.
  Vector ContactPoint(const Collision& col) const {
    return Unscaled(move_line.At(col.time) - col.normal * radius);
  }
  /// Backs off from the hit. True when the move goes on with a new sweep.
  bool Respond(const Collision& col, int response);
  /// Where in the world the move has ended.
  Vector FinalPosition() const;

  Vector target_pos;
  Vector start_pos;
  Vector radii;
  Vector start_pos_unscaled;  ///< Where the whole move started in the world.
  Transform scale_tform;      ///< From the world to sweep space.
  float radius = 0;
  float y_unscale = 1;
  float y_scale = 1;
  int plane_count = 0;
  Plane planes[2];     ///< What the mover is sliding along.
  Line move_line;      ///< The current sweep.
  Vector move_dir;     ///< Of the first sweep.
  float move_len = 0;  ///< What is left of the move.
  float move_len_xz = 0;
  int hits = 0;
  float dest_radius = 1;
  Box dest_box{{1, 1, 1}, {1, 1, 1}};  ///< In the destination's rotated, unscaled frame.

 private:
  Vector Scaled(const Vector& v) const { return {v.x, v.y * y_scale, v.z}; }
  Vector Unscaled(const Vector& v) const { return {v.x, v.y * y_unscale, v.z}; }

  Plane BackOff(const Collision& col);
  bool SlideTargetOnto(const Plane& plane);
  bool StartSlide(const Plane& plane, int response);
};

/// Tests one destination that `placement` puts into the line's space. A sphere or box hit has surface and
/// index 0.
bool hitTest(const Line& line, float radius, const Transform& placement, const MeshCollider* tree, int method,
             Collision* col, const CollisionInfo& info);

}  // namespace veltrim
