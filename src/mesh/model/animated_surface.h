#pragma once

#include <variant>
#include <vector>

#include "core/base/copy_on_write.h"
#include "core/base/matrix.h"
#include "core/base/weak_ref.h"
#include "mesh/model/packed_shape.h"
#include "mesh/surface/surface.h"

namespace veltrim {

class Bone;

/// One place in a mesh's skeleton. It outlasts its bone: the other bones keep their numbers, and the vertices
/// of this one stay as they were last posed.
struct Joint {
  Matrix skin_matrix;
  WeakRef<Bone> bone;
};

/// The bones that move one vertex. They count from 1, and the first 0 ends the list.
struct VertexSkin {
  static constexpr int kSlots = 4;

  int bone_ids[kSlots] = {};
  float bone_weights[kSlots] = {};
};

/// Where the vertices of one surface are in the present pose, and what moves them: bones, or whole key
/// frames. The surface keeps the rest shape, which is also the first key frame, and is passed in as `rest`.
/// The host may give it more or fewer vertices at any time; those that a skin or a key frame does not cover
/// stay put.
class AnimatedSurface {
 public:
  /// Laid out like Geometry::positions.
  using Positions = std::vector<float>;
  using KeyFrame = std::variant<Positions, PackedShape>;

  explicit AnimatedSurface(const Geometry& rest) : positions_(rest.positions) {}

  const Positions& positions() const { return positions_; }

  /// Every bone in a skin must be in the skeleton that Deform is given.
  void SetSkin(std::vector<VertexSkin> skin) { skin_.Edit() = std::move(skin); }
  void SetSkin(int vertex, const VertexSkin& bones);
  void Deform(const Geometry& rest, const std::vector<Joint>& skeleton);

  /// Adds a key frame after the others. The first one is there from the start, at time 0.
  void AppendKey(float time, KeyFrame key);
  /// Goes before the first key frame that is not earlier; in front of all, it becomes the surface's own
  /// shape.
  void InsertKey(Surface& rest, float time, Positions key);
  void MoveLastKey(float time);
  /// Outside the key times this shows the first key frame.
  void ShowTime(const Geometry& rest, float time);
  /// Goes that fraction of the way to the first key frame that is not before `time`.
  void BlendTowards(const Geometry& rest, float time, float fraction);

 private:
  struct KeyFrames {
    std::vector<float> times{0};  // Ascending.
    std::vector<KeyFrame> later;  // For every time but the first.
  };

  void MatchSize(const Geometry& rest);
  /// The number of keys where all of them are earlier.
  std::size_t FirstKeyFrom(float time) const;
  /// Sets each coordinate to combine(its value, its value in that key frame). Past the last is the first
  /// again.
  template <class Combine>
  void ApplyKey(const Geometry& rest, std::size_t number, Combine combine);
  void MixInKey(const Geometry& rest, std::size_t number, float fraction);

  Positions positions_;
  CopyOnWrite<std::vector<VertexSkin>> skin_;
  CopyOnWrite<KeyFrames> keys_;
};

}  // namespace veltrim
