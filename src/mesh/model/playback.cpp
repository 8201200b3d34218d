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
bool StepTransition(Mesh& mesh, Playback& playback, int first) {
  if (playback.trans <= 0) return false;
  const int steps_left = --playback.trans;
  if (steps_left > 0) {
    float& weight = playback.time;
    weight = steps_left == 1 ? 1 : static_cast<float>(weight + (1.0 - weight) / steps_left);
    Animation::AnimateMesh2(mesh, weight, first);
  }
  if (steps_left <= 1) playback.time = first;
  return steps_left > 0;
}

/// The update that turns at the last frame already goes back; the one that turns at the first stands still.
void StepPingPong(Playback& playback, float step, int first, int last) {
  float& time = playback.time;
  if (playback.dir == 1 && time + step <= last) {
    time += step;
    return;
  }
  time -= step;
  playback.dir = time < first ? 1 : -1;
  if (playback.dir == 1) time += step;
}

void StepTime(Playback& playback, int first, int last) {
  const float step = playback.speed * Global::anim_speed, next = playback.time + step;
  switch (playback.mode) {
    case AnimMode::stopped: playback.update = false; break;
    case AnimMode::loop: playback.time = next > last ? first + (next - last) : next; break;
    case AnimMode::ping_pong: StepPingPong(playback, step, first, last); break;
    case AnimMode::one_shot:
      playback.time = next > last ? last : next;
      if (next > last) playback.mode = AnimMode::stopped;
      break;
  }
}

}  // namespace

void Entity::Animate(int mode, float speed, int sequence, int transition) {
  if (!HasSequence(sequence)) return;
  Playback& playback = EditPlayback();
  playback.mode = mode;
  playback.speed = speed;
  playback.seq = sequence;
  playback.trans = transition;
  playback.time = transition > 0 ? 0 : playback.seqs_first[sequence];
  playback.update = true;
  if (!playback.animate_link.IsLinked()) animate_list.PushBack(this, playback.animate_link);
}

void Entity::SetAnimTime(float time, int sequence) {
  if (!HasSequence(sequence)) return;
  Playback& playback = EditPlayback();
  const int first = playback.seqs_first[sequence], last = playback.seqs_last[sequence];
  playback.mode = AnimMode::held;
  playback.speed = 0;
  playback.seq = sequence;
  playback.trans = 0;
  playback.time = Wrapped(time + first, first, last);
  playback.update = false;
  if (Mesh* mesh = Mesh::IfAnimated(this)) Animation::AnimateMesh(*mesh, playback.time, first, last);
}

int Entity::AnimLength() const {
  const Playback& playback = this->playback();
  return TruncateToInt(static_cast<double>(playback.seqs_last[playback.seq]) -
                       playback.seqs_first[playback.seq]);
}

float Entity::AnimTime() const {
  const Playback& playback = this->playback();
  return playback.trans > 0 || playback.mode == AnimMode::stopped
             ? 0
             : playback.time - playback.seqs_first[playback.seq];
}

void Global::UpdateEntityAnim(Entity& entity) {
  Mesh* mesh = Mesh::IfAnimated(&entity);
  if (!mesh || !mesh->playback().update) return;
  Playback& playback = mesh->EditPlayback();
  const int first = playback.seqs_first[playback.seq], last = playback.seqs_last[playback.seq];
  if (StepTransition(*mesh, playback, first)) return;
  if (playback.mode == AnimMode::by_hand) return Animation::AnimateMesh3(*mesh);
  Animation::AnimateMesh(*mesh, playback.time, first, last);
  StepTime(playback, first, last);
}

}  // namespace veltrim
