/*
 * Rebuilds a body's world matrix from the positions of four point entities on each call of Update,
 * in place of whatever matrix the body had.
 */
#include "collision/world/rigid_body.h"

namespace veltrim {

RigidBody* RigidBody::CreateRigidBody(Entity* body, Entity* origin_pt, Entity* x_pt, Entity* y_pt,
                                      Entity* z_pt) {
  auto* rigid_body = new RigidBody;
  rigid_body->body = body;
  rigid_body->origin_pt = origin_pt;
  rigid_body->x_pt = x_pt;
  rigid_body->y_pt = y_pt;
  rigid_body->z_pt = z_pt;
  rigidBody_list.PushBack(rigid_body, rigid_body->link_);
  return rigid_body;
}

void RigidBody::Update() {
  for (const RigidBody* rigid_body : rigidBody_list) rigid_body->FollowPoints();
}

void RigidBody::FollowPoints() const {
  if (!body || !origin_pt || !x_pt || !y_pt || !z_pt) return;
  const Vector origin = Translation(origin_pt->mat);
  // The axes are not normalised, so a point 2 units from the origin gives an axis of length 2 and
  // scales the body along it.
  SetTranslation(body->mat, origin);
  // In GL space the third axis points backwards.
  SetBasis(body->mat, {Translation(x_pt->mat) - origin, Translation(y_pt->mat) - origin,
                       origin - Translation(z_pt->mat)});
  // The matrix was written directly, so the move has to be noted by hand, and the children are
  // updated only once the new matrix is complete.
  body->NoteMoved();
  Entity::UpdateChildren(body.get());
}

}  // namespace veltrim
