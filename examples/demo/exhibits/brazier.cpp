// Sprites and particles: batched flames and sparks from emitters, a glow, and smoke that is a point's trail.

#include <algorithm>
#include <cmath>

#include "exhibits.h"
#include "workshop.h"

namespace demo {
namespace {

// The numbers that veltrim.h explains at SpriteRenderMode.
constexpr int kOwnMesh = 1, kBatched = 2, kPoint = 3;

constexpr float kRimHeight = 1.1f;
constexpr int kFlameLife = 45, kSparkLife = 70;

Color PuffColor(float u, float v) {
  // Falls from 1 in the middle to 0 at half the texture's width; max keeps the corners at 0. The
  // cubic below smooths both ends: a nearness of 0.5 gives an alpha of 0.5, and 0.25 gives about
  // 0.16.
  const float nearness = std::max(0.0f, 1 - 2 * std::hypot(u - 0.5f, v - 0.5f));
  return {1, 1, 1, nearness * nearness * (3 - 2 * nearness)};
}

Sprite* CreatePuff(Texture* texture, int render_mode, Entity* parent) {
  Sprite* puff = CreateSprite(parent);
  EntityTexture(puff, texture, 0, 0, 0);
  SpriteRenderMode(puff, render_mode);
  return puff;
}

void AgeFlame(Entity* flame, int life) {
  // The cast avoids an integer division, which would give 0 for every life below 45. A flame is
  // 0.5 in size and orange at 45, and shrinks to 0.08 and dark red at 0.
  const float left = static_cast<float>(life) / kFlameLife;
  const float size = 0.08f + 0.42f * left;
  ScaleSprite(flame, size, 1.5f * size);
  Tint(flame, Mix({0.9f, 0.1f, 0, 0.3f}, {1, 0.42f, 0.07f, 0.5f}, left));
}

void AgeSpark(Entity* spark, int life) {
  ScaleSprite(spark, 0.05f, 0.05f);
  // Alpha stays at 1 or more until about 23 of the 70 updates are left, and then falls to 0.
  Tint(spark, {1, 0.8f, 0.35f, 3.0f * life / kSparkLife});
}

/// Points upwards, and emits at every update.
ParticleEmitter* CreateJet(Texture* texture, int life, void (*age)(Entity*, int), Entity* hearth) {
  Sprite* particle = CreatePuff(texture, kBatched, hearth);
  EntityBlend(particle, kBlendAdd, 0);
  // This sprite is the pattern for the emitter's particles and should not show up in the fire
  // itself.
  HideEntity(particle);
  ParticleEmitter* jet = CreateParticleEmitter(particle, hearth);
  RotateEntity(jet, 90, 0, 0, 0);
  EmitterRate(jet, 2);
  EmitterParticleLife(jet, life);
  EmitterParticleFunction(jet, age);
  return jet;
}

void BuildFire(Entity* hearth) {
  // Flames, sparks and glow share this texture. The smoke paints its own tiny one, because a
  // point's size follows from its texture.
  Texture* puff = PaintTexture(64, kAlphaMap | kClamped, PuffColor);
  ParticleEmitter* flames = CreateJet(puff, kFlameLife, AgeFlame, hearth);
  EmitterParticleSpeed(flames, 0.015f);
  EmitterVariance(flames, 0.022f);
  // The signs differ on purpose: flames are drawn further upwards, while the sparks' negative y
  // pulls them back down.
  EmitterVector(flames, 0, 0.001f, 0);

  ParticleEmitter* sparks = CreateJet(puff, kSparkLife, AgeSpark, hearth);
  EmitterParticleSpeed(sparks, 0.075f);
  EmitterVariance(sparks, 0.045f);
  EmitterVector(sparks, 0, -0.0016f, 0);

  Sprite* glow = CreatePuff(puff, kOwnMesh, hearth);
  ScaleSprite(glow, 1.7f, 1.7f);
  HandleSprite(glow, 0, -0.25f);
  // Adding light lets the glow brighten what is behind it without covering it.
  EntityBlend(glow, kBlendAdd, 0);
  Tint(glow, {1, 0.4f, 0.1f, 0.3f});
}

Sprite* CreateSmoke(Entity* hearth) {
  // A point is about a unit wide for each pixel of its texture.
  Sprite* smoke = CreatePuff(PaintTexture(4, kAlphaMap | kClamped, PuffColor), kPoint, hearth);
  Tint(smoke, {0.15f, 0.13f, 0.14f, 0.05f});
  ParticleTrail(smoke, 50);
  ParticleVector(smoke, 0.004f, 0.06f, 0);
  ParticleColor(smoke, 0.3f, 0.3f, 0.3f, -0.05f);
  return smoke;
}

}  // namespace

Animation BuildBrazier(Entity* stand) {
  Mesh* foot = CreateCone(16, 1, stand);
  FitMesh(foot, -0.35f, 0, -0.35f, 0.7f, kRimHeight - 0.1f, 0.7f, 0);
  Mesh* bowl = CreateCone(24, 1, stand);
  // Turns the cone's tip down. This has to come before the fitting, which sets the final box: the
  // bowl spans heights 0.55 to 1.1, and the foot's tip at 1 ends inside it.
  RotateMesh(bowl, 180, 0, 0);
  FitMesh(bowl, -0.65f, kRimHeight - 0.55f, -0.65f, 1.3f, 0.55f, 1.3f, 0);
  for (Mesh* iron : {foot, bowl}) Tint(iron, {0.22f, 0.17f, 0.15f});
  CastShadow(foot);
  CastShadow(bowl);

  Pivot* hearth = CreatePivot(stand);
  PositionEntity(hearth, 0, kRimHeight + 0.15f, 0, 0);
  BuildFire(hearth);
  Sprite* smoke = CreateSmoke(hearth);
  // Swaying the point bends the trail it leaves. One sway takes 2 * pi / 5, about 1.26 seconds,
  // and the height is measured from the hearth.
  return [=](float seconds) { PositionEntity(smoke, 0.15f * std::sin(5 * seconds), 1.6f, 0, 0); };
}

}  // namespace demo
