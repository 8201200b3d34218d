/*
 * Lists the calls on sprites, voxel sprites and particle emitters that the fuzzer can play, with
 * suppliers for their arguments. An emitter can be given PlayWithParticle, which itself plays a
 * further command, so commands nest.
 */
#include "fuzz/lifetimes/assets.h"
#include "fuzz/lifetimes/command.h"

namespace lifetimes {
namespace {

/// It may do nearly anything, in the middle of the emitter's walk over its particles.
void PlayWithParticle(Entity* particle, int) {
  // One outcome in eight frees the particle that was passed in, so nothing below may use it.
  if (Below(8) == 7) FreeEntity(particle);
  // The bookkeeping has to follow the possible free, so that the nested command starts with
  // up-to-date records.
  ForgetEndedActions();
  TakeCensus();
  PlayCommand();
}

auto ParticleFunction() { return Flag() ? PlayWithParticle : nullptr; }

// Sets the particle life at once, so no emitter from here runs with the default.
ParticleEmitter* NewEmitter(Entity* particle, Entity* parent, int life) {
  ParticleEmitter* emitter = CreateParticleEmitter(particle, parent);
  EmitterParticleLife(emitter, life);
  return emitter;
}

}  // namespace

Family SpriteCommands() {
  return {
      COMMAND(CreateSprite, AnyParent),
      COMMAND(LoadSprite, AnyImage, Between<0, 255>, AnyParent),
      COMMAND(RotateSprite, AnySprite),
      COMMAND(ScaleSprite, AnySprite),
      COMMAND(HandleSprite, AnySprite),
      COMMAND(SpriteViewMode, AnySprite),
      COMMAND(SpriteRenderMode, AnySprite),
      COMMAND(SpriteRenderMode, AnySprite, Between<2, 3>),
      COMMAND(ParticleColor, OrNull<AnySprite>),
      COMMAND(ParticleTrail, OrNull<AnySprite>),
      COMMAND(ParticleVector, OrNull<AnySprite>),
      COMMAND(kMarked<AsVoxelSprite, CreateVoxelSprite>, Between<-1, 4>, AnyParent),
      COMMAND(VoxelSpriteMaterial, AnyVoxelSprite, OrNull<AnyMaterial>),
      COMMAND(NewEmitter, AnyEntity, AnyParent),
      COMMAND(EmitterRate, AnyEmitter),
      COMMAND(EmitterParticleLife, AnyEmitter),
      COMMAND(EmitterParticleSpeed, AnyEmitter),
      COMMAND(EmitterVector, AnyEmitter),
      COMMAND(EmitterVariance, AnyEmitter),
      COMMAND(EmitterParticleFunction, AnyEmitter, ParticleFunction),
  };
}

}  // namespace lifetimes
