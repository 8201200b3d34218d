/*
 * Creates and frees constraints between entities and rigid bodies driven by them. Creation runs
 * under Guarded. Both kinds are stepped in UpdateWorld, constraints before rigid bodies, and
 * collisions follow.
 */
#include "collision/world/constraint.h"
#include "collision/world/rigid_body.h"
#include "core/commands/command.h"

Constraint* CreateConstraint(Entity* ent1, Entity* ent2, float length) {
  return Guarded([&] { return Constraint::CreateConstraint(ent1, ent2, length); });
}

void FreeConstraint(Constraint* constraint) { constraint->FreeConstraint(); }

RigidBody* CreateRigidBody(Entity* body, Entity* p1, Entity* p2, Entity* p3, Entity* p4) {
  return Guarded([&] { return RigidBody::CreateRigidBody(body, p1, p2, p3, p4); });
}

void FreeRigidBody(RigidBody* body) { body->FreeRigidBody(); }

VELTRIM_USERDATA_COMMANDS(Constraint, Constraint)
VELTRIM_USERDATA_COMMANDS(RigidBody, RigidBody)
