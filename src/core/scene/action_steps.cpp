/*
 * Works out how far an action moves, turns, scales or recolours its entity in one update.
 * Action::Step picks a helper by kind; most helpers measure what is left, ask WholeStep for a
 * share of it and apply that share. Goals are measured afresh from the entity each time, while the
 * relative kinds count down the stored a, b and c. A false result ends the action, and the endless
 * kinds return true regardless.
 */
#include <optional>

#include "core/base/degrees.h"
#include "core/scene/action.h"

namespace veltrim {
namespace {

float SumOfMagnitudes(const Vector& v) { return std::abs(v.x) + std::abs(v.y) + std::abs(v.z); }

/// The part of `rest`, whose size is `size`, that one update covers. The last partial step is never made.
std::optional<Vector> WholeStep(const Vector& rest, float size, float rate) {
  // A rate equal to the size still steps and lands on the goal; the next call then finds size 0.
  // That test also prevents a division by zero when the rate is 0.
  if (rate > size || size == 0) return std::nullopt;
  return rest * rate / size;
}

// The rate is a distance along the line: a rest of (3, 0, 4) has length 5, so rate 2 gives (1.2,
// 0, 1.6).
std::optional<Vector> StraightStep(const Vector& rest, float rate) {
  return WholeStep(rest, rest.Length(), rate);
}

// The rate is shared among the axes in proportion, so they arrive together: (30, 10, 0) at rate 4
// gives (3, 1, 0).
std::optional<Vector> SharedStep(const Vector& rest, float rate) {
  return WholeStep(rest, SumOfMagnitudes(rest), rate);
}

/// The same rotation in the ranges that EntityAngles answers in. Any other goal would never be reached.
Vector InReadableRange(Vector angles) {
  angles.x = WrapDegrees(angles.x);
  // A pitch of 120 with no yaw or roll becomes 60 with yaw and roll both turned by 180.
  if (std::abs(angles.x) > 90) angles = {WrapDegrees(180 - angles.x), angles.y + 180, angles.z + 180};
  return {angles.x, WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

/// Within -180..180 from both ends. Those two are one direction, which rounding may read as either.
float TurnWithinRange(float angle, float goal) {
  // The difference is not wrapped, so 170 to -170 turns back through zero by -340. From 179.998 to
  // -179.998 the difference exceeds 359.99 and counts as no turn.
  const float turn = goal - angle;
  return std::abs(turn) > 359.99f ? 0 : turn;
}

bool MoveTo(Entity& entity, const Vector& goal, float rate) {
  const auto step = StraightStep(goal - entity.WorldPosition(), rate);
  if (step) entity.TranslateEntity(*step, true);
  return step.has_value();
}

bool TurnTo(Entity& entity, const Vector& goal, float rate) {
  const Vector angles = entity.EntityAngles(true);
  // Straight up or down, yaw and roll cannot be read back, and chasing them would never end.
  if (std::abs(angles.x) > 89.999f && std::abs(goal.x - angles.x) < 0.001f) {
    // Sets the goal outright and finishes.
    entity.RotateEntity(goal, true);
    return false;
  }
  const auto step = SharedStep(
      {goal.x - angles.x, TurnWithinRange(angles.y, goal.y), TurnWithinRange(angles.z, goal.z)}, rate);
  if (step) entity.RotateEntity(angles + *step, true);
  return step.has_value();
}

bool ScaleTo(Entity& entity, const Vector& goal, float rate) {
  const auto step = SharedStep(goal - entity.EntityScale(false), rate);
  if (step) entity.ScaleEntity(entity.EntityScale(false) + *step);
  return step.has_value();
}

bool FadeTo(Brush& brush, float goal, float rate) {
  // Stops short like WholeStep: from 0.5 towards 1 at rate 0.2, alpha goes to 0.7 and 0.9 and
  // stays there.
  if (rate > std::abs(goal - brush.alpha) || goal == brush.alpha) return false;
  brush.alpha += goal > brush.alpha ? rate : -rate;
  return true;
}

bool TintTo(Brush& brush, const Vector& goal, float rate) {
  const auto step = SharedStep(goal - Vector{brush.red, brush.green, brush.blue}, rate);
  if (step) brush.BrushColor(brush.red + step->x, brush.green + step->y, brush.blue + step->z);
  return step.has_value();
}

// Position and angles each get the full rate. Yaw and roll are wrapped here, so they take the
// shorter way, unlike in TurnTo.
void TrackByPoint(Entity& entity, const Entity& target, const Vector& point, float rate) {
  MoveTo(entity, Entity::ConvertPoint(point, &target, nullptr), rate);
  const Vector angles = entity.EntityAngles(true), turn = Entity::AnglesOf(Basis(target.mat)) - angles;
  if (const auto step = SharedStep({turn.x, WrapDegrees(turn.y), WrapDegrees(turn.z)}, rate)) {
    entity.RotateEntity(angles + *step, true);
  }
}

void TrackByDistance(Entity& entity, const Entity& target, float distance, float rate) {
  const float excess = entity.EntityDistance(&target) - distance;
  // Facing the target first makes the move along the entity's own z axis change the distance. A
  // negative excess backs away: at distance 3 with 5 wanted, rate 1 moves by -1.
  entity.PointEntity(&target, 0);
  if (const auto step = SharedStep({0, 0, excess}, rate)) entity.MoveEntity(*step);
}

}  // namespace

bool Action::Step(Entity& entity) {
  const Vector value{a, b, c};
  switch (act) {
    case Act::kMoveBy:
    case Act::kTurnBy: {
      // The stored value is what remains: a move of 5 at rate 2 makes two steps of 2 and ends with
      // 1 left over.
      const auto step = act == Act::kMoveBy ? StraightStep(value, rate) : SharedStep(value, rate);
      if (!step) return false;
      (value - *step).Store(a, b, c);
      act == Act::kMoveBy ? entity.MoveEntity(*step) : entity.TurnEntity(*step);
      return true;
    }
    case Act::kMoveTo: return MoveTo(entity, value, rate);
    case Act::kTurnTo: return TurnTo(entity, InReadableRange(value), rate);
    case Act::kScaleTo: return ScaleTo(entity, value, rate);
    case Act::kFadeTo: return FadeTo(entity.brush, a, rate);
    case Act::kTintTo: return TintTo(entity.brush, value, rate);
    // The value is added whole at each update, and the rate plays no part.
    case Act::kVector: entity.PositionEntity(entity.WorldPosition() + value, true); return true;
    case Act::kTrackByPoint: TrackByPoint(entity, *target, value, rate); return true;
    case Act::kTrackByDistance: TrackByDistance(entity, *target, a, rate); return true;
    case Act::kNewtonian: {
      // The value is the position at the previous update, so the difference includes moves made by
      // others since then. The position is stored before this step is added, so the step counts in
      // the next difference: from 0 to 1 at rate 0.9 moves on to 1.9, and then by 0.81.
      const Vector momentum = entity.WorldPosition() - value;
      entity.WorldPosition().Store(a, b, c);
      entity.TranslateEntity(momentum * rate, true);
      return true;
    }
    case Act::kFinished: break;
  }
  return false;
}

}  // namespace veltrim
