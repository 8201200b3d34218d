/*
 * Keeps the clock of animated entities: which sequence plays, where it stands and how it moves on.
 * Animate starts a sequence and links the entity into `animate_list`, SetAnimTime poses it once
 * and holds it, and UpdateEntityAnim advances it by one update. A transition runs before the
 * sequence proper, and while it does `anim_time` holds a blend weight instead of a frame.
 */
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
  // With a sequence from 10 to 20, 23 becomes 13 and 7 becomes 17, as fmod keeps the sign of what
  // it divides. A time of 30 is a whole round past the end and stays at 20.
  const double beyond = std::fmod(time - end, last - first);
  return static_cast<float>(beyond == 0 ? end : other_end + beyond);
}

/// Returns whether the transition took this update.
bool StepTransition(Mesh& mesh, Playback& playback, int first) {
  if (playback.anim_trans <= 0) return false;
  const int steps_left = --playback.anim_trans;
  if (steps_left > 0) {
    float& weight = playback.anim_time;
    // Moves the weight by an equal share of what remains. A transition of 4 gives 1/3, 2/3 and
    // then exactly 1; the fourth update finds no steps left and plays the first frame normally.
    weight = steps_left == 1 ? 1 : static_cast<float>(weight + (1.0 - weight) / steps_left);
    Animation::AnimateMesh2(mesh, weight, first);
  }
  // From here `anim_time` is a frame again. This must also happen for a transition of 1, which
  // shows no blend at all.
  if (steps_left <= 1) playback.anim_time = first;
  return steps_left > 0;
}

/// The update that turns at the last frame already goes back; the one that turns at the first stands still.
void StepPingPong(Playback& playback, float step, int first, int last) {
  float& time = playback.anim_time;
  if (playback.anim_dir == 1 && time + step <= last) {
    time += step;
    return;
  }
  // With frames 10 to 20 and a step of 3, a time of 19 would pass the end and goes back to 16.
  // Later 10 drops to 7, which is below the first frame, so the step is undone and the time stays
  // at 10 for that update.
  time -= step;
  playback.anim_dir = time < first ? 1 : -1;
  if (playback.anim_dir == 1) time += step;
}

void StepTime(Playback& playback, int first, int last) {
  const float step = playback.anim_speed * Global::anim_speed, next = playback.anim_time + step;
  switch (playback.anim_mode) {
    case AnimMode::stopped: playback.anim_update = false; break;
    // The overshoot is carried into the next round: with frames 10 to 20, 22 becomes 12.
    case AnimMode::loop: playback.anim_time = next > last ? first + (next - last) : next; break;
    case AnimMode::ping_pong: StepPingPong(playback, step, first, last); break;
    case AnimMode::one_shot:
      playback.anim_time = next > last ? last : next;
      // The next update still shows the last frame, and only then does the stopped case clear
      // `anim_update`.
      if (next > last) playback.anim_mode = AnimMode::stopped;
      break;
  }
}

}  // namespace

void Entity::Animate(int mode, float speed, int sequence, int transition) {
  if (!HasSequence(sequence)) return;
  Playback& playback = EditPlayback();
  playback.anim_mode = mode;
  playback.anim_speed = speed;
  playback.anim_seq = sequence;
  playback.anim_trans = transition;
  // The weight of a transition starts at 0; without one the time starts at the first frame.
  playback.anim_time = transition > 0 ? 0 : playback.anim_seqs_first[sequence];
  playback.anim_update = true;
  // An entity that is already listed must not be linked a second time.
  if (!playback.animate_link.IsLinked()) animate_list.PushBack(this, playback.animate_link);
}

void Entity::SetAnimTime(float time, int sequence) {
  if (!HasSequence(sequence)) return;
  Playback& playback = EditPlayback();
  const int first = playback.anim_seqs_first[sequence], last = playback.anim_seqs_last[sequence];
  playback.anim_mode = AnimMode::held;
  playback.anim_speed = 0;
  playback.anim_seq = sequence;
  playback.anim_trans = 0;
  // `time` counts from the start of the sequence, while `anim_time` counts over all frames.
  playback.anim_time = Wrapped(time + first, first, last);
  playback.anim_update = false;
  if (Mesh* mesh = Mesh::IfAnimated(this)) Animation::AnimateMesh(*mesh, playback.anim_time, first, last);
}

int Entity::AnimLength() const {
  const Playback& playback = this->playback();
  return TruncateToInt(static_cast<double>(playback.anim_seqs_last[playback.anim_seq]) -
                       playback.anim_seqs_first[playback.anim_seq]);
}

float Entity::AnimTime() const {
  const Playback& playback = this->playback();
  // During a transition `anim_time` is a weight, so there is no frame to report.
  return playback.anim_trans > 0 || playback.anim_mode == AnimMode::stopped
             ? 0
             : playback.anim_time - playback.anim_seqs_first[playback.anim_seq];
}

void Global::UpdateEntityAnim(Entity& entity) {
  Mesh* mesh = Mesh::IfAnimated(&entity);
  if (!mesh || !mesh->playback().anim_update) return;
  Playback& playback = mesh->EditPlayback();
  const int first = playback.anim_seqs_first[playback.anim_seq],
            last = playback.anim_seqs_last[playback.anim_seq];
  if (StepTransition(*mesh, playback, first)) return;
  if (playback.anim_mode == AnimMode::by_hand) return Animation::AnimateMesh3(*mesh);
  // Shown before it is stepped, or the first frame of a sequence would be skipped.
  Animation::AnimateMesh(*mesh, playback.anim_time, first, last);
  StepTime(playback, first, last);
}

}  // namespace veltrim
