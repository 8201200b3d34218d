/*
 * Lists the commands for actions, constraints and rigid bodies in one family and those for
 * collisions and picking in another. Actions that end by themselves are marked when made, so that
 * the player can forget them after the command that ended them. Collide sets up in one step what a
 * collision needs, and later updates and ReadCollision work with the outcome.
 */
#include "fuzz/lifetimes/command.h"

namespace lifetimes {
namespace {

constexpr auto Type = Between<1, 2>;
constexpr auto OneToThree = Between<1, 3>;

// The number is not compared with the count of collisions, so the readers also get numbers for
// which there is none.
void ReadCollision(Entity* entity, int number) {
  CountCollisions(entity);
  for (const auto read :
       {CollisionX, CollisionY, CollisionZ, CollisionNX, CollisionNY, CollisionNZ, CollisionTime}) {
    read(entity, number);
  }
  CollisionTriangle(entity, number);
  Receive(CollisionEntity(entity, number));
  Receive(CollisionSurface(entity, number));
}

/// What it takes for one to run into the other, which chance would seldom put together.
void Collide(Entity* mover, Entity* obstacle, int obstacle_type, int method, int response) {
  // The rule is for type 1 against type 2, so the mover has to be of type 1. Its type is written
  // last, and wins if both arguments are the same entity.
  Collisions(1, 2, method, response);
  EntityType(obstacle, obstacle_type, 0);
  EntityType(mover, 1, 0);
  // Puts the mover half a unit below the obstacle in global space: an obstacle at height 3 gives
  // 2.5.
  PositionEntity(mover, EntityX(obstacle, 1), EntityY(obstacle, 1) - 0.5f, EntityZ(obstacle, 1), 1);
}

// Both signs are tried for the obstacle's type; input that has run out gives -2.
int StillOrMoving() { return Flag() ? 2 : -2; }

}  // namespace

// Actions without WithGoal stay held until FreeAction or the end of the input. AppendAction stands
// here twice to double its chance, which makes it 2 in 18. GivenUp takes a handle out of its list
// before the command frees it, so no later command can pick it.
Family ActionCommands() {
  return {
      COMMAND(kMarked<WithGoal, ActMoveBy>, AnyEntity, Number, Number, Number, Positive),
      COMMAND(kMarked<WithGoal, ActTurnBy>, AnyEntity, Number, Number, Number, Positive),
      COMMAND(kMarked<WithGoal, ActMoveTo>, AnyEntity, Number, Number, Number, Positive),
      COMMAND(kMarked<WithGoal, ActTurnTo>, AnyEntity, Number, Number, Number, Positive),
      COMMAND(kMarked<WithGoal, ActScaleTo>, AnyEntity, Number, Number, Number, Positive),
      COMMAND(kMarked<WithGoal, ActTintTo>, AnyEntity, Number, Number, Number, Positive),
      COMMAND(kMarked<WithGoal, ActFadeTo>, AnyEntity, Number, Positive),
      COMMAND(ActVector),
      COMMAND(ActTrackByPoint, AnyEntity, AnyEntity, Number, Number, Number, Positive),
      COMMAND(ActTrackByDistance, AnyEntity, AnyEntity, Number, Positive),
      COMMAND(ActNewtonian, AnyEntity, Positive),
      COMMAND(AppendAction),
      COMMAND(AppendAction),
      COMMAND(FreeAction, GivenUp<Action>),
      COMMAND(CreateConstraint),
      COMMAND(FreeConstraint, GivenUp<Constraint>),
      COMMAND(CreateRigidBody),
      COMMAND(FreeRigidBody, GivenUp<RigidBody>),
  };
}

// The second Collide always uses method 2. Together with the first, which draws from 1 to 3, about
// two in three of these calls use it.
Family CollisionCommands() {
  return {
      COMMAND(Collide, AnyEntity, AnyEntity, StillOrMoving, OneToThree, OneToThree),
      COMMAND(Collide, AnyEntity, AnyEntity, StillOrMoving, Always<2>, OneToThree),
      COMMAND(Collisions, Type, Type),
      COMMAND(ClearCollisions),
      COMMAND(EntityType),
      COMMAND(EntityRadius),
      COMMAND(EntityBox),
      COMMAND(ResetEntity),
      COMMAND(ReadCollision),
      COMMAND(EntityCollided),
      COMMAND(MeshesIntersect, AnyMesh, AnyMesh),
      COMMAND(EntityPickMode),
      COMMAND(EntityPickMode, AnyEntity, Always<2>),
      COMMAND(CameraPick, AnyCamera),
      COMMAND(LinePick),
      COMMAND(EntityPick),
      COMMAND(EntityVisible),
      COMMAND(PickedEntity),
      COMMAND(PickedSurface),
  };
}

}  // namespace lifetimes
