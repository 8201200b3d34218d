/*
 * Adds frame ranges and keys to an entity's animation. A sequence is a number from 1 up that
 * indexes two playback arrays of first and last frames, and 0 reports failure. Entry 0 of the last
 * frames is the end of the whole time line: appending a sequence moves it, and the bones or
 * animated surfaces are then stretched to the new end. Extracted sequences only name frames and
 * leave that end alone.
 */
#include <cmath>
#include <limits>

#include "mesh/model/bone.h"
#include "mesh/model/mesh.h"

namespace veltrim {
namespace {

void StartKeyFrames(Mesh& mesh, int length) {
  mesh.StartAnimation(AnimKind::vertex_keys, length);
  mesh.show_deformed = true;
  mesh.ForEachAnimated([&](AnimatedSurface& animated, Surface& rest) {
    animated.AppendKey(length, rest.geometry().positions);
  });
}

/// The shape under the chosen parts of the mesh's own transform: moved first, then scaled, then turned.
AnimatedSurface::Positions KeyFrame(const Mesh& mesh, const Geometry& shape, bool move, bool turn,
                                    bool scale) {
  AnimatedSurface::Positions key(shape.positions.size());
  for (int vertex = 0; vertex < shape.vertex_count; ++vertex) {
    Vector position = shape.Position(vertex);
    // The shape is in GL space and the entity's position is not, so its z is flipped before the
    // two are added.
    if (move) position += mesh.EntityPosition(false).FlipZ();
    if (scale) position = position.Times(mesh.EntityScale(false));
    // The matrix works on unflipped z, so the point is flipped for the product and flipped back
    // for storing.
    if (turn) position = (mesh.rotmat * position.FlipZ()).FlipZ();
    position.Store(&key[3 * vertex]);
  }
  return key;
}

}  // namespace

int Entity::NewSequence(int first, int last) {
  Playback& playback = EditPlayback();
  playback.anim_seqs_first.Set(playback.no_seqs + 1, first);
  playback.anim_seqs_last.Set(playback.no_seqs + 1, last);
  return ++playback.no_seqs;
}

int Entity::AppendSequence(int length) {
  const int start = playback().anim_seqs_last[0];
  // Comparing with the room that is left avoids computing a sum that could overflow. From an end
  // of 10, a length of 5 gives the sequence 10 to 15 and a new end of 15.
  if (length < 0 || length > std::numeric_limits<int>::max() - start) return 0;
  const int sequence = NewSequence(start, start + length);
  EditPlayback().anim_seqs_last[0] = start + length;
  return sequence;
}

int Entity::ExtractAnimSeq(int first, int last, int sequence) {
  if (!HasSequence(sequence)) return 0;
  // The start is held as a double so that adding an int to it cannot overflow. For a sequence that
  // starts at 20, frames 3 to 8 become 23 to 28.
  const double start = playback().anim_seqs_first[sequence];
  return NewSequence(TruncateToInt(start + first), TruncateToInt(start + last));
}

int Entity::AddAnimSeq(int length) {
  auto* mesh = dynamic_cast<Mesh*>(this);
  if (!mesh || anim == AnimKind::baked || length < 0) return 0;
  if (anim == AnimKind::none) {
    StartKeyFrames(*mesh, length);
    return playback().no_seqs;
  }
  const int sequence = AppendSequence(length);
  if (sequence == 0) return 0;
  if (anim == AnimKind::bones) {
    // AppendSequence has already moved the end, so the tracks are sized by the new one.
    mesh->ForEachBone([&](Bone& bone) { bone.keys.Edit().Resize(playback().anim_seqs_last[0]); });
  } else {
    for (AnimatedSurface& animated : mesh->EditAnimSurfaces())
      animated.MoveLastKey(playback().anim_seqs_last[0]);
  }
  return sequence;
}

void Entity::SetAnimKey(float frame, bool position, bool rotation, bool scale) {
  Mesh* mesh = Mesh::IfAnimated(this);
  if (!mesh || !std::isfinite(frame)) return;
  if (anim == AnimKind::bones) {
    // A bone key sits on a whole frame, so 2.7 sets frame 2; a vertex key is given the frame with
    // its fraction.
    mesh->ForEachBone([&](Bone& bone) { bone.SetKey(TruncateToInt(frame), position, rotation, scale); });
  } else if (anim == AnimKind::vertex_keys) {
    mesh->ForEachAnimated([&](AnimatedSurface& animated, Surface& rest) {
      animated.InsertKey(rest, frame, KeyFrame(*mesh, rest.geometry(), position, rotation, scale));
    });
  }
}

}  // namespace veltrim
