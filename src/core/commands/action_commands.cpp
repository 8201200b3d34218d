/*
 * Starts timed or lasting changes of an entity for the host. Each Act command packs its numbers
 * into one Vector and passes it with its kind, target and rate through Start to Action::AddAction.
 * The returned handle can then be chained with AppendAction or ended with FreeAction.
 */
#include "core/commands/command.h"
#include "core/scene/action.h"

namespace {

// Guarded turns a standard exception into null, so the host must check the handle before passing
// it on.
Action* Start(Entity* ent, Act act, Entity* target, const Vector& value, float rate) {
  return Guarded([&] { return Action::AddAction(ent, act, target, value, rate); });
}

}  // namespace

Action* ActMoveBy(Entity* ent, float x, float y, float z, float rate) {
  return Start(ent, Act::kMoveBy, nullptr, {x, y, z}, rate);
}

Action* ActTurnBy(Entity* ent, float pitch, float yaw, float roll, float rate) {
  return Start(ent, Act::kTurnBy, nullptr, {pitch, yaw, roll}, rate);
}

Action* ActVector(Entity* ent, float x, float y, float z) {
  // This kind takes no rate from the host, so 0 fills the place.
  return Start(ent, Act::kVector, nullptr, {x, y, z}, 0);
}

Action* ActMoveTo(Entity* ent, float x, float y, float z, float rate) {
  return Start(ent, Act::kMoveTo, nullptr, {x, y, z}, rate);
}

Action* ActTurnTo(Entity* ent, float pitch, float yaw, float roll, float rate) {
  return Start(ent, Act::kTurnTo, nullptr, {pitch, yaw, roll}, rate);
}

Action* ActScaleTo(Entity* ent, float x, float y, float z, float rate) {
  return Start(ent, Act::kScaleTo, nullptr, {x, y, z}, rate);
}

Action* ActFadeTo(Entity* ent, float alpha, float rate) {
  // A single number travels in x, with y and z left at 0; ActTrackByDistance does the same.
  return Start(ent, Act::kFadeTo, nullptr, {alpha, 0, 0}, rate);
}

Action* ActTintTo(Entity* ent, float red, float green, float blue, float rate) {
  return Start(ent, Act::kTintTo, nullptr, {red, green, blue}, rate);
}

Action* ActTrackByPoint(Entity* ent, Entity* target, float x, float y, float z, float rate) {
  return Start(ent, Act::kTrackByPoint, target, {x, y, z}, rate);
}

Action* ActTrackByDistance(Entity* ent, Entity* target, float distance, float rate) {
  return Start(ent, Act::kTrackByDistance, target, {distance, 0, 0}, rate);
}

Action* ActNewtonian(Entity* ent, float rate) {
  // The value is the world position at the time of the call. It is read before Start is entered,
  // so `ent` must not be null and Guarded does not cover the read.
  return Start(ent, Act::kNewtonian, nullptr, ent->WorldPosition(), rate);
}

void AppendAction(Action* action, Action* next) { action->AppendAction(next); }

void FreeAction(Action* action) { action->FreeAction(); }

VELTRIM_USERDATA_COMMANDS(Act, Action)
