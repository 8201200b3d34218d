#include "terrain/sprites/particle_emitter.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/truncate.h"
#include "core/scene/pivot.h"

namespace veltrim {
namespace {

/// Within -width / 2..width / 2. It draws from the C library, so that the host's srand repeats an effect.
float RandomOffset(float width) {
  return static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) / width) - width * 0.5f;
}

/// Much cheaper than PositionEntity, since it leaves the rest of the matrix and the children alone.
void Place(Entity& particle, const Vector& position) {
  position.Store(particle.px, particle.py, particle.pz);
  SetTranslation(particle.mat, position.FlipZ());
  particle.NoteMoved();
}

}  // namespace

ParticleEmitter::~ParticleEmitter() {
  for (const Particle& particle : particles_) {
    if (particle.entity) particle.entity->FreeEntity();
  }
}

ParticleEmitter* ParticleEmitter::CreateParticleEmitter(Entity* particle, Entity* parent) {
  Owned<ParticleEmitter> emitter = Create<ParticleEmitter>("Emitter", Pivot::OrRoot(parent));
  // The root holds the particles too, so each emission would double the world.
  if (particle != Global::root_ent) emitter->particle_template = particle;
  emitter_list.PushBack(emitter.get(), emitter->emitter_link_);
  return emitter.release();
}

Entity* ParticleEmitter::StartCopy() { return new ParticleEmitter; }

void ParticleEmitter::FinishCopy(Entity& source, Entity* new_parent) {
  Entity::FinishCopy(source, Pivot::OrRoot(new_parent));
  static_cast<EmitterSettings&>(*this) = static_cast<ParticleEmitter&>(source);
  mat = parent->mat;
  cull_radius = 0;
  emitter_list.PushBack(this, emitter_link_);
}

void ParticleEmitter::EmitterRate(float frequency) {
  rate = frequency > 0 ? TruncateToInt(1.0 / frequency) : 0;
}

void ParticleEmitter::UpdateAll() {
  // Emitters that are made during one round run in the next. The rounds are counted, since a template that
  // holds its own emitter would never let them end.
  constexpr int kRounds = 2;
  std::uint64_t first = 0;
  for (int round = 0; round < kRounds && first < emitters_made_; ++round) {
    const std::uint64_t end = emitters_made_;
    for (ParticleEmitter* emitter : emitter_list) {
      if (emitter->number_ >= first && emitter->number_ < end) emitter->Update();
    }
    first = end;
  }
}

void ParticleEmitter::Update() {
  if (++spawn_counter_ > rate && !hide()) Emit();

  const WeakRef<Entity> self = this;
  for (Particle& particle : particles_) {
    Entity* const entity = particle.entity.get();
    if (!entity) continue;
    if (particle.life <= 0) {
      entity->FreeEntity();
    } else if (particle_callback) {
      particle_callback(entity, particle.life);
    }
    if (!self) return;
    if (particle.entity) Advance(particle);
  }
  const auto is_gone = [](const Particle& particle) { return !particle.entity; };
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), is_gone), particles_.end());
}

void ParticleEmitter::Emit() {
  spawn_counter_ = 0;
  Owned<Entity> entity(particle_template ? particle_template->CopyEntity(nullptr) : nullptr);
  if (!entity) return;
  entity->ShowEntity();
  Place(*entity, WorldPosition());
  const Vector velocity = LaunchVelocity();
  particles_.push_back({entity.get(), particle_life, velocity.x, velocity.y, velocity.z});
  entity.release();
}

Vector ParticleEmitter::LaunchVelocity() const {
  Vector launch;
  if (variance > 1e-9) launch = {RandomOffset(variance), RandomOffset(variance), RandomOffset(variance)};
  launch.z += speed;
  return (rotmat * launch.FlipZ()).FlipZ();
}

void ParticleEmitter::Advance(Particle& particle) const {
  particle.vx += accel_x, particle.vy += accel_y, particle.vz += accel_z;
  Place(*particle.entity,
        particle.entity->EntityPosition(false) + Vector{particle.vx, particle.vy, particle.vz});
  --particle.life;
}

}  // namespace veltrim
