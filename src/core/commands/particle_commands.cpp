/*
 * Creates particle emitters, forwards their settings and adjusts how particles of a given sprite
 * are drawn. Emitter setters act directly on the emitter, which must not be null. The Particle
 * commands take a sprite instead and reach its settings through ParticleBatch.
 */
#include "core/commands/command.h"
#include "terrain/sprites/particle_batch.h"
#include "terrain/sprites/particle_emitter.h"

ParticleEmitter* CreateParticleEmitter(Entity* particle, Entity* parent) {
  return Guarded([&] { return ParticleEmitter::CreateParticleEmitter(particle, parent); });
}

void EmitterRate(ParticleEmitter* emitter, float rate) { emitter->EmitterRate(rate); }

void EmitterParticleLife(ParticleEmitter* emitter, int life) { emitter->EmitterParticleLife(life); }

void EmitterParticleSpeed(ParticleEmitter* emitter, float speed) { emitter->EmitterParticleSpeed(speed); }

void EmitterVector(ParticleEmitter* emitter, float x, float y, float z) { emitter->EmitterVector({x, y, z}); }

void EmitterVariance(ParticleEmitter* emitter, float variance) { emitter->EmitterVariance(variance); }

// The callback is a plain function pointer with no user data, so a host needing context must keep
// it elsewhere.
void EmitterParticleFunction(ParticleEmitter* emitter, void (*function)(Entity*, int)) {
  emitter->EmitterParticleFunction(function);
}

// The colour goes to the batch that For returns for this sprite, not to the sprite itself. A null
// sprite is ignored.
void ParticleColor(Sprite* sprite, float red, float green, float blue, float alpha) {
  if (sprite) Guarded([&] { ParticleBatch::For(*sprite).ParticleColor({red, green, blue, alpha}); });
}

void ParticleTrail(Sprite* sprite, int length) {
  if (sprite) Guarded([&] { ParticleBatch::For(*sprite).ParticleTrail(length); });
}

void ParticleVector(Sprite* sprite, float x, float y, float z) {
  if (sprite) Guarded([&] { ParticleBatch::For(*sprite).ParticleVector({x, y, z}); });
}

VELTRIM_USERDATA_COMMANDS(Emitter, ParticleEmitter)
