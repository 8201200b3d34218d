#include "core/gl/state.h"
#include "core/scene/camera.h"
#include "core/scene/light.h"
#include "core/scene/scene_walk.h"
#include "terrain/sprites/particle_batch.h"
#include "terrain/sprites/sprite_batch.h"

namespace veltrim {

void Camera::Render() {
  Global::camera_in_use = this;
  Update();
  Light::UpdateAll(mod_mat);

  render_list.Clear();
  Sprite::BeginPass(*this);
  SpriteBatch::BeginPass();
  SceneWalk::Run(*this);
  ParticleBatch::EnlistRemaining(*this);
  SpriteBatch::EnlistAll(*this);
  render_list.Render(Translation(mat));

  // Stencil masks and the host's own drawing go on in this camera's view.
  gl::LoadModelView(mod_mat);
  gl::Fog(fog_mode);
}

}  // namespace veltrim
