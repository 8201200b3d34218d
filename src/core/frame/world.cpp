/*
 * Advances, draws and clears the world. UpdateWorld and RenderWorld wrap their steps in optional
 * host callbacks, and a null callback is skipped. Drawing walks the sorted camera list, then does
 * shadows, then post effects.
 */
#include "collision/world/collision_update.h"
#include "collision/world/constraint.h"
#include "collision/world/pick.h"
#include "collision/world/rigid_body.h"
#include "core/gl/draw_scope.h"
#include "core/gl/features.h"
#include "core/scene/action.h"
#include "core/scene/camera.h"
#include "core/scene/global.h"
#include "core/scene/pivot.h"
#include "mesh/effects/post_fx.h"
#include "mesh/effects/shadow_object.h"
#include "mesh/effects/stencil_counting.h"
#include "mesh/material/texture.h"
#include "terrain/sprites/particle_emitter.h"
#include "terrain/sprites/sprite_batch.h"

namespace veltrim {
namespace {

template <class Pass>
void ForEachVisibleCamera(Pass pass) {
  // camera_in_use is set before the hidden test, so after the loop it names the last camera in the
  // list even if that one was skipped.
  for (Camera* camera : Camera::cam_list) {
    Global::camera_in_use = camera;
    if (!camera->Hidden()) pass(*camera);
  }
}

void DrawFrame() {
  // Held until the function returns, so the scope also covers shadows and post effects.
  const gl::DrawScope scope;
  // Sorting comes first because list order is drawing order.
  Camera::cam_list.Sort(CompareEntityOrder);
  ForEachVisibleCamera([](Camera& camera) { camera.Render(); });
  if (Global::Shadows_enabled) {
    // Into whichever framebuffer the host has bound, which only GL can tell: asked once a frame.
    const int stencil_bits = StencilBits();
    ForEachVisibleCamera([stencil_bits](Camera& camera) { ShadowObject::Update(camera, stencil_bits); });
  }
  for (PostFX* fx : PostFX::fx_list) fx->Render();
}

}  // namespace

void Global::UpdateWorld(float speed) {
  // Stored before the first callback, so the callbacks and steps can read this update's speed.
  anim_speed = speed;
  if (PreUpdateCB) PreUpdateCB(PreUpdateUserdata);
  ParticleEmitter::UpdateAll();
  Action::Update();
  for (Entity* entity : Entity::animate_list) UpdateEntityAnim(*entity);
  Constraint::Update();
  RigidBody::Update();
  // Runs after the particle, action, animation and physics steps, so it sees the positions they
  // leave behind.
  UpdateCollisions();
  if (PostUpdateCB) PostUpdateCB(PostUpdateUserdata);
}

void Global::RenderWorld() {
  // Without detected features the render callbacks are skipped too.
  if (!gl::features.Detected()) return;
  if (PreRenderCB) PreRenderCB(PreRenderUserdata);
  DrawFrame();
  if (PostRenderCB) PostRenderCB(PostRenderUserdata);
}

void Global::ClearWorld(bool entities, bool textures) {
  if (entities) {
    while (Entity* child = root_ent->child_list().front()) child->FreeEntity();
    // Only entities outside the tree are left in these.
    Entity::animate_list.Clear();
    // The tree is freed before these lists are cleared, and spare objects are released last.
    Camera::cam_list.Clear();
    Pick::ent_list.Clear();
    SpriteBatch::ReleaseAll();
    ClearCollisions();
    Recycled::ReleaseSpares();
  }
  // Independent of the entity flag. The loop ends only because freeing a texture takes it off the
  // front of the list.
  if (textures) {
    while (Texture* texture = Texture::tex_list.front()) texture->FreeTexture();
  }
}

}  // namespace veltrim
