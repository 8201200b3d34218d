/*
 * Lists the calls that advance, draw, clear or rearrange the whole world. FrameCommands and
 * WorldCommands are separate families, and Frame joins an update, the bookkeeping and a render in
 * the order of a game's loop. Callbacks from here only move an entity.
 */
#include "fuzz/lifetimes/command.h"

namespace lifetimes {
namespace {

/// A particle function plays commands, but must not update the world.
void Update(float speed) {
  static bool updating = false;
  // std::exchange sets the flag and returns its old value, so a nested call returns here and
  // leaves the flag to the outer one.
  if (std::exchange(updating, true)) return;
  UpdateWorld(speed);
  updating = false;
}

void Frame() {
  Update(1);
  ForgetEndedActions();
  TakeCensus();
  RenderWorld();
}

void Clear(int entities, int textures) {
  // Drops the records of loaded textures before ClearWorld is told to clear them.
  if (textures) ForgetLoadedTextures();
  ClearWorld(entities, textures);
}

int Seldom() { return Below(4) == 3; }

/// All that a frame callback may do leaves the set of entities as it is.
void MoveSomething(void*) {
  if (Entity* entity = PickedEntity()) MoveEntity(entity, 0.1f, 0, 0);
}

auto FrameCallback() { return Flag() ? MoveSomething : nullptr; }
void* NoData() { return nullptr; }

}  // namespace

// Update stands twice and so takes two of the four places.
Family FrameCommands() { return {COMMAND(Update), COMMAND(Update), COMMAND(RenderWorld), COMMAND(Frame)}; }

Family WorldCommands() {
  return {
      COMMAND(FreeEntity),
      COMMAND(FreeEntity, AnyMesh),
      COMMAND(CopyEntity, AnyEntity, AnyParent),
      COMMAND(CopyEntity, AnyMesh, AnyParent),
      COMMAND(EntityParent, AnyEntity, AnyParent),
      COMMAND(EntityParent, AnyMesh, AnyParent),
      COMMAND(Clear, Seldom, Seldom),
      COMMAND(Graphics3D, Between<1, 20>, Between<1, 20>),
      COMMAND(AntiAlias),
      COMMAND(Wireframe),
      COMMAND(AmbientLight),
      COMMAND(PreUpdateCalback, FrameCallback, NoData),
      COMMAND(PostUpdateCalback, FrameCallback, NoData),
      COMMAND(PreRenderCalback, FrameCallback, NoData),
      COMMAND(PostRenderCalback, FrameCallback, NoData),
  };
}

}  // namespace lifetimes
