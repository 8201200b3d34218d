#pragma once

#include <cstdint>
#include <vector>

#include "core/base/userdata.h"
#include "core/scene/entity.h"

namespace veltrim {

/// What the host sets on an emitter, and what a copy takes over. Time is counted in updates.
struct EmitterSettings {
  using Callback = void (*)(Entity* particle, int life);

  WeakRef<Entity> particle_template;
  int rate = 1;  ///< The pause between two emissions.
  int particle_life = 0;
  float accel_x = 0, accel_y = 0, accel_z = 0;  ///< In command world space.
  float variance = 0;
  float speed = 1;
  Callback particle_callback = nullptr;
};

/// Launches top-level copies of a template entity, moves them, and frees them when their life is over.
class ParticleEmitter : public Entity, public EmitterSettings, public HasUserdata<ParticleEmitter> {
 public:
  static inline StaticList<ParticleEmitter> emitter_list;

  /// Frees the live particles.
  ~ParticleEmitter() override;
  static ParticleEmitter* CreateParticleEmitter(Entity* particle, Entity* parent);
  Entity* StartCopy() override;
  void FinishCopy(Entity& source, Entity* new_parent) override;

  void EmitterRate(float frequency);
  void EmitterParticleLife(int life) { particle_life = life; }
  void EmitterParticleSpeed(float value) { speed = value; }
  void EmitterVector(const Vector& acceleration) { acceleration.Store(accel_x, accel_y, accel_z); }
  void EmitterVariance(float width) { variance = width; }
  void EmitterParticleFunction(Callback callback) { particle_callback = callback; }

  static void UpdateAll();
  /// May free the emitter: through the callback, or with a particle that has become its ancestor.
  void Update() override;

 private:
  struct Particle {
    WeakRef<Entity> entity;
    int life;
    float vx, vy, vz;  ///< In command world space.
  };

  void Emit();
  Vector LaunchVelocity() const;
  void Advance(Particle& particle) const;

  static inline std::uint64_t emitters_made_ = 0;

  std::uint64_t number_ = emitters_made_++;
  std::int64_t spawn_counter_ = 0;
  std::vector<Particle> particles_;  // Oldest first.
  ListLink<ParticleEmitter> emitter_link_;
};

}  // namespace veltrim
