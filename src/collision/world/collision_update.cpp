/*
 * Runs the rules in list order in two stages, first against standing destinations and then against
 * moving meshes. A mover is placed as soon as a rule has stopped it, so each later rule sweeps to
 * the position that earlier ones left. The mover's collision state carries the results: its
 * impacts and its resolved position, which PositionEntities reads afterwards.
 */
#include "collision/world/collision_update.h"

#include <algorithm>
#include <vector>

#include "collision/world/collision_pair.h"
#include "collision/world/nearest_hit.h"
#include "mesh/model/mesh.h"

namespace veltrim {
namespace {

/// Sweeps and responds until the move has ended.
template <class TestDestinations, class Record>
void Resolve(CollisionInfo& info, int response, const TestDestinations& test_destinations,
             const Record& record) {
  for (;;) {
    NearestHit hit;
    test_destinations(hit);
    if (!hit.entity) return;
    // Recorded before Respond runs, so the hit that ends the move is kept too.
    record(hit.Impact(info));
    if (!info.Respond(hit.collision, response)) return;
  }
}

void Place(Entity& mover, const Vector& position) {
  // A result that is not finite is dropped, and the mover stays where it was.
  if (!position.IsFinite()) return;
  CollisionState& state = mover.EditCollision();
  position.Store(state.new_x, state.new_y, state.new_z);
  mover.PositionEntity(position, true);
}

void SweepThroughStanding(Entity& mover, const CollisionPair& rule) {
  CollisionInfo info(mover.WorldPosition(), mover.OldPosition(), mover.collision().Radii());
  const auto test_all = [&](NearestHit& hit) {
    for (Entity* destination : rule.Destinations()) {
      // A rule may pair a type with itself, which puts the mover among its own destinations.
      if (destination == &mover || destination->Hidden()) continue;
      const CollisionState& standing = destination->collision();
      hit.Test(info, *destination, standing.dynamic ? standing.old_mat : destination->mat, rule.method);
    }
  };
  Resolve(info, rule.response, test_all,
          [&](const CollisionImpact& impact) { mover.EditCollision().impacts.push_back(impact); });
  if (info.hits > 0) Place(mover, info.FinalPosition());
}

/// A moving destination, with its matrices inverted once for all the movers of a rule.
class MovingMesh {
 public:
  explicit MovingMesh(Mesh& mesh)
      : mesh_(&mesh),
        world_(mesh.mat),
        to_world_(Transform::FromWorldMatrix(mesh.mat)),
        to_model_(to_world_.basis.Inverse()),
        to_old_model_(Transform::FromWorldMatrix(mesh.collision().old_mat).basis.Inverse()),
        model_units_{1 / to_world_.basis.i.Length(), 1 / to_world_.basis.j.Length(),
                     1 / to_world_.basis.k.Length()} {}

  void Push(Entity& mover, int response) {
    if (mesh_ == &mover || mesh_->Hidden()) return;
    // The mesh may be a mover too, or hang under one.
    if (!std::equal(world_.data(), world_.data() + 16, mesh_->mat.data())) *this = MovingMesh(*mesh_);

    // The end is taken through the mesh's present matrix and the start through its old one, so the
    // mesh's own motion becomes the mover's. If an unturned, unscaled mesh goes from x = 0 to 5
    // while a mover stands at 3, the path runs from 3 to -2. Radii shrink with scale: an axis of
    // length 2 halves them.
    CollisionInfo info(to_model_ * (mover.WorldPosition() - to_world_.pos),
                       to_old_model_ * (mover.OldPosition() - mesh_->OldPosition()),
                       model_units_.Times(mover.collision().Radii()));
    CollisionImpact last;
    const auto test_mesh = [&](NearestHit& hit) {
      hit.Test(info, *mesh_, Matrix{}, CollisionMethod::kPolygons);
    };
    Resolve(info, response, test_mesh, [&](const CollisionImpact& impact) { last = impact; });
    if (info.hits == 0) return;

    (to_world_ * last.Point()).Store(last.x, last.y, last.z);
    (to_world_.basis * last.Normal()).Store(last.nx, last.ny, last.nz);
    // Only the last impact of the push is kept, once its point and normal are back in world space.
    mover.EditCollision().impacts.push_back(last);
    Place(mover, to_world_ * info.FinalPosition());
  }

 private:
  Mesh* mesh_;
  Matrix world_;
  Transform to_world_;
  MMatrix to_model_, to_old_model_;
  Vector model_units_;  // To a world unit, along each axis.
};

}  // namespace

void UpdateCollisions() {
  // Must come first, because both sweeps append impacts. It has its own pass over the rules since
  // a mover may be a source in several, and clearing between them would lose earlier impacts.
  clearCollisions();
  UpdateStaticCollisions();
  UpdateDynamicCollisions();
}

void clearCollisions() {
  for (const CollisionPair& rule : CollisionPair::cp_list) {
    for (Entity* mover : rule.Sources()) {
      std::vector<CollisionImpact>& impacts = mover->EditCollision().impacts;
      impacts.clear();
      // Or the list would grow in whichever frame first meets a tighter corner.
      impacts.reserve(CollisionInfo::kMaxHits);
    }
  }
}

void UpdateStaticCollisions() {
  for (const CollisionPair& rule : CollisionPair::cp_list) {
    for (Entity* mover : rule.Sources()) {
      if (!mover->Hidden()) SweepThroughStanding(*mover, rule);
    }
  }
}

void UpdateDynamicCollisions() {
  // Static so that its storage is reused; the entries are rebuilt for each rule.
  static std::vector<MovingMesh> moving;
  for (const CollisionPair& rule : CollisionPair::cp_list) {
    moving.clear();
    for (Entity* destination : rule.Destinations()) {
      if (Mesh* mesh = destination->collision().dynamic ? dynamic_cast<Mesh*>(destination) : nullptr)
        moving.emplace_back(*mesh);
    }
    if (moving.empty()) continue;
    for (Entity* mover : rule.Sources()) {
      if (mover->Hidden()) continue;
      for (MovingMesh& mesh : moving) mesh.Push(*mover, rule.response);
    }
  }
}

bool PositionEntities(bool copy_old, bool) {
  bool any = false;
  for (const CollisionPair& rule : CollisionPair::cp_list) {
    for (Entity* mover : rule.Sources()) {
      CollisionState& state = mover->EditCollision();
      if (state.impacts.empty()) continue;
      // Read before PositionEntity moves the mover.
      if (copy_old) mover->WorldPosition().Store(state.old_x, state.old_y, state.old_z);
      mover->PositionEntity({state.new_x, state.new_y, state.new_z});
      any = true;
    }
  }
  return any;
}

}  // namespace veltrim
