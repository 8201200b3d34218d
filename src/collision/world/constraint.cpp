/*
 * Builds constraints into a shared list and relaxes them in one pass, splitting each correction
 * equally between the two ends.
 */
#include "collision/world/constraint.h"

namespace veltrim {
namespace {

void Place(Entity& entity, const Vector& translation) {
  SetTranslation(entity.mat, translation);
  entity.NoteMoved();
}

}  // namespace

Constraint* Constraint::CreateConstraint(Entity* ent1, Entity* ent2, float length) {
  auto* constraint = new Constraint;
  constraint->ent1 = ent1;
  constraint->ent2 = ent2;
  constraint->length_sq = length * length;
  constraint_list.PushBack(constraint, constraint->link_);
  return constraint;
}

void Constraint::Update() {
  for (const Constraint* constraint : constraint_list) constraint->Relax();
}

void Constraint::Relax() const {
  if (!ent1 || !ent2) return;
  const Vector end1 = Translation(ent1->mat), end2 = Translation(ent2->mat);
  const Vector offset = end1 - end2;
  const float distance_sq = offset.LengthSquared();
  if (distance_sq == 0) return;

  // Works from squares to avoid a root, and approaches the length rather than reaching it: ends 4
  // apart with length 2 each move 4 * 12/16 * 0.25 = 0.75, which leaves 2.5.
  const Vector step = offset * ((distance_sq - length_sq) / distance_sq * 0.25f);
  // Ends that all but coincide overflow the step.
  if (!step.IsFinite()) return;
  Place(*ent1, end1 - step);
  Place(*ent2, end2 + step);
}

}  // namespace veltrim
