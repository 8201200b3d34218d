/*
 * Computes the vertex positions of a surface that moves, either from a skeleton or from key
 * frames, and keeps them in positions_ apart from the rest geometry. Key 0 is the rest shape
 * itself, so later[n - 1] belongs to times[n], and the times must stay sorted for the binary
 * search in FirstKeyFrom. ShowTime replaces the current shape, while BlendTowards mixes into
 * whatever is there.
 */
#include "mesh/model/animated_surface.h"

#include <algorithm>
#include <cstring>

#include "collision/geometry/float4.h"

namespace veltrim {
namespace {

Float4 Transformed(const Matrix& matrix, const float* point) {
  const auto column = [&](int number) {
    Float4 values;
    std::memcpy(&values, matrix.grid[number], sizeof values);
    return values;
  };
  // Adding column 3 unscaled treats the point as having w = 1, so the translation applies in full.
  return column(0) * point[0] + column(1) * point[1] + column(2) * point[2] + column(3);
}

}  // namespace

void AnimatedSurface::MatchSize(const Geometry& rest) {
  if (positions_.size() == rest.positions.size()) return;
  // Vertices present before keep their current pose, and added ones start at rest: going from 6
  // floats to 9 copies only the last 3.
  positions_.resize(std::min(positions_.size(), rest.positions.size()));
  positions_.insert(positions_.end(), rest.positions.begin() + positions_.size(), rest.positions.end());
}

void AnimatedSurface::SetSkin(int vertex, const VertexSkin& bones) {
  std::vector<VertexSkin>& skin = skin_.Edit();
  if (vertex >= static_cast<int>(skin.size())) skin.resize(vertex + 1);
  skin[vertex] = bones;
}

void AnimatedSurface::Deform(const Geometry& rest, const std::vector<Joint>& skeleton) {
  // Needed before the raw pointers are taken, as it may reallocate positions_.
  MatchSize(rest);
  const Joint* joints = skeleton.data();
  const float* point = rest.positions.data();
  float* posed = positions_.data();
  const VertexSkin* skin = skin_->data();
  const VertexSkin* end = skin + std::min<std::size_t>(skin_->size(), rest.vertex_count);
  for (; skin != end; ++skin, point += 3, posed += 3) {
    // Bone ids count from 1, and 0 ends the list. A vertex without bones keeps the position it
    // has.
    if (skin->bone_ids[0] == 0) continue;
    const auto term = [&](int slot) {
      // Starts from the rest point, never the last pose, so poses do not build up. Weights are
      // used as given: x values of 4 and 8 weighted 0.75 and 0.25 give 5.
      return skin->bone_weights[slot] * Transformed(joints[skin->bone_ids[slot] - 1].skin_matrix, point);
    };
    Float4 sum = term(0);
    for (int slot = 1; slot < VertexSkin::kSlots && skin->bone_ids[slot] != 0; ++slot) sum += term(slot);
    posed[0] = sum[0], posed[1] = sum[1], posed[2] = sum[2];
  }
}

// `time` must not be earlier than the last key's, since nothing is sorted here.
void AnimatedSurface::AppendKey(float time, KeyFrame key) {
  KeyFrames& keys = keys_.Edit();
  keys.later.push_back(std::move(key));
  keys.times.push_back(time);
}

void AnimatedSurface::InsertKey(Surface& rest, float time, Positions key) {
  const std::size_t number = FirstKeyFrom(time);
  // A key before all others becomes the rest shape, and the swap leaves the old rest shape in
  // `key` to be stored as the first later one. With times 0, 10, 20, inserting at 15 gives number
  // 2 and goes to later[1]; inserting at -5 takes this branch.
  if (number == 0) rest.Edit(Dirty::positions).positions.swap(key);
  KeyFrames& keys = keys_.Edit();
  keys.later.insert(keys.later.begin() + (number == 0 ? 0 : number - 1), std::move(key));
  keys.times.insert(keys.times.begin() + number, time);
}

void AnimatedSurface::MoveLastKey(float time) {
  std::vector<float>& times = keys_.Edit().times;
  // Held at the previous key's time to keep the order: with times 0, 10, 20, moving the last to 5
  // gives 10.
  times.back() = times.size() > 1 ? std::max(time, times[times.size() - 2]) : time;
}

std::size_t AnimatedSurface::FirstKeyFrom(float time) const {
  return std::lower_bound(keys_->times.begin(), keys_->times.end(), time) - keys_->times.begin();
}

template <class Combine>
void AnimatedSurface::ApplyKey(const Geometry& rest, std::size_t number, Combine combine) {
  MatchSize(rest);
  float* value = positions_.data();
  // The rest shape stands in both for key 0 and for a number past the last key. get_if accepts the
  // null pointer and yields null, which leads to the second branch.
  const KeyFrame* key = number == 0 || number == keys_->times.size() ? nullptr : &keys_->later[number - 1];
  if (const auto* packed = std::get_if<PackedShape>(key)) {
    const int count = std::min(packed->vertex_count, rest.vertex_count);
    for (int vertex = 0; vertex < count; ++vertex, value += 3) {
      const Vector keyed = packed->Position(vertex);
      for (int axis = 0; axis < 3; ++axis) value[axis] = combine(value[axis], keyed[axis]);
    }
  } else {
    const Positions& keyed = key ? std::get<Positions>(*key) : rest.positions;
    std::transform(value, value + std::min(keyed.size(), positions_.size()), keyed.begin(), value, combine);
  }
}

void AnimatedSurface::MixInKey(const Geometry& rest, std::size_t number, float fraction) {
  ApplyKey(rest, number, [=](float value, float keyed) { return value * (1 - fraction) + keyed * fraction; });
}

void AnimatedSurface::ShowTime(const Geometry& rest, float time) {
  const std::vector<float>& times = keys_->times;
  // The first key at or after `time`, so times[next - 1] < time <= times[next] and the division
  // below never meets zero, even with keys at equal times. For times 0, 10, 20 and time 15, key 1
  // is copied and key 2 mixed in by 0.5. Outside the keys the rest shape shows.
  const std::size_t next = FirstKeyFrom(time);
  const bool between_keys = next != 0 && next != times.size();
  ApplyKey(rest, between_keys ? next - 1 : 0, [](float, float keyed) { return keyed; });
  if (between_keys) MixInKey(rest, next, (time - times[next - 1]) / (times[next] - times[next - 1]));
}

void AnimatedSurface::BlendTowards(const Geometry& rest, float time, float fraction) {
  // Aims at the first key at or after `time` without interpolating between keys; past the last one
  // it aims at the rest shape.
  MixInKey(rest, FirstKeyFrom(time), fraction);
}

}  // namespace veltrim
