#include <cmath>

#include "core/base/truncate.h"
#include "mesh/model/animation.h"

namespace veltrim {
namespace {

/// A whole number of rounds away from `time`, and within the sequence. Its last frame does not wrap to its
/// first.
float Wrapped(float time, double first, double last) {
  if (!std::isfinite(time)) return static_cast<float>(first);
  if (last <= first || (time >= first && time <= last)) return time;
  const double end = time > last ? last : first, other_end = time > last ? first : last;
  const double beyond = std::fmod(time - end, last - first);
  return static_cast<float>(beyond == 0 ? end : other_end + beyond);
}

/// Returns whether the transition took this update.
bool StepTransition(Mesh& mesh, int first) {
  if (mesh.anim_trans <= 0) return false;
  const int steps_left = --mesh.anim_trans;
  if (steps_left > 0) {
    float& weight = mesh.anim_time;
    weight = steps_left == 1 ? 1 : static_cast<float>(weight + (1.0 - weight) / steps_left);
    Animation::AnimateMesh2(mesh, weight, first);
  }
  if (steps_left <= 1) mesh.anim_time = first;
  return steps_left > 0;
}

/// The update that turns at the last frame already goes back; the one that turns at the first stands still.
void StepPingPong(Entity& entity, float step, int first, int last) {
  float& time = entity.anim_time;
  if (entity.anim_dir == 1 && time + step <= last) {
    time += step;
    return;
  }
  time -= step;
  entity.anim_dir = time < first ? 1 : -1;
  if (entity.anim_dir == 1) time += step;
}

void StepTime(Entity& entity, int first, int last) {
  const float step = entity.anim_speed * Global::anim_speed, next = entity.anim_time + step;
  switch (entity.anim_mode) {
    case AnimMode::stopped: entity.anim_update = false; break;
    case AnimMode::loop: entity.anim_time = next > last ? first + (next - last) : next; break;
    case AnimMode::ping_pong: StepPingPong(entity, step, first, last); break;
    case AnimMode::one_shot:
      entity.anim_time = next > last ? last : next;
      if (next > last) entity.anim_mode = AnimMode::stopped;
      break;
  }
}

}  // namespace

void Entity::Animate(int mode, float speed, int sequence, int transition) {
  if (!HasSequence(sequence)) return;
  anim_mode = mode;
  anim_speed = speed;
  anim_seq = sequence;
  anim_trans = transition;
  anim_time = transition > 0 ? 0 : anim_seqs_first[sequence];
  anim_update = true;
  if (!animate_link.IsLinked()) animate_list.PushBack(this, animate_link);
}

void Entity::SetAnimTime(float time, int sequence) {
  if (!HasSequence(sequence)) return;
  const int first = anim_seqs_first[sequence], last = anim_seqs_last[sequence];
  anim_mode = AnimMode::held;
  anim_speed = 0;
  anim_seq = sequence;
  anim_trans = 0;
  anim_time = Wrapped(time + first, first, last);
  anim_update = false;
  if (Mesh* mesh = Mesh::IfAnimated(this)) Animation::AnimateMesh(*mesh, anim_time, first, last);
}

int Entity::AnimLength() const {
  return TruncateToInt(static_cast<double>(anim_seqs_last[anim_seq]) - anim_seqs_first[anim_seq]);
}

float Entity::AnimTime() const {
  return anim_trans > 0 || anim_mode == AnimMode::stopped ? 0 : anim_time - anim_seqs_first[anim_seq];
}

void Global::UpdateEntityAnim(Entity& entity) {
  Mesh* mesh = Mesh::IfAnimated(&entity);
  if (!mesh || !mesh->anim_update) return;
  const int first = mesh->anim_seqs_first[mesh->anim_seq], last = mesh->anim_seqs_last[mesh->anim_seq];
  if (StepTransition(*mesh, first)) return;
  if (mesh->anim_mode == AnimMode::by_hand) return Animation::AnimateMesh3(*mesh);
  Animation::AnimateMesh(*mesh, mesh->anim_time, first, last);
  StepTime(*mesh, first, last);
}

}  // namespace veltrim
