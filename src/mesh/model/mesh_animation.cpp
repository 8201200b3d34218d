/*
 * Creates a mesh's animation state on demand, fills it with bones and skins, bakes it into frames
 * and copies it to another mesh. An animated surface pairs with the mesh surface at the same
 * index, and skins name a bone by its place in the joint list. BakeFrames runs the frames through
 * Animation and then drops the animated surfaces; after that ShowBakedFrame picks a frame and
 * DrawnPositions reads it.
 */
#include <algorithm>
#include <unordered_map>

#include "mesh/model/animation.h"
#include "mesh/model/bone.h"
#include "mesh/model/mesh.h"

namespace veltrim {
namespace {

/// A few bytes of a model file can ask for millions of frames.
bool IsSmallEnoughToBake(Mesh& mesh) {
  constexpr double kMostBytes = 128 << 20;
  // Posing a bone or an entity takes no room, but about as long as skinning this much.
  constexpr double kBytesPerNode = 256;
  double frame_bytes = kBytesPerNode * (1.0 + mesh.bones().size() + mesh.CountAllChildren());
  mesh.ForEachAnimated([&](AnimatedSurface&, Surface& rest) {
    frame_bytes += sizeof(AnimatedSurface::Positions) + sizeof(float) * rest.geometry().positions.size();
  });
  // The sum is in double, so a huge last frame cannot overflow. A mesh without bones, children or
  // animated surfaces counts 256 bytes a frame, so 524288 frames just fit.
  return frame_bytes * (mesh.playback().anim_seqs_last[0] + 1.0) <= kMostBytes;
}

}  // namespace

MeshAnimation& Mesh::EditAnimation() {
  if (!animation_) animation_ = std::make_unique<MeshAnimation>();
  return *animation_;
}

// Surfaces that already have a partner keep it, with its skin and keys; a repeated call adds
// partners just for the newer ones.
void Mesh::StartAnimation(int kind, int last_frame) {
  std::vector<AnimatedSurface>& animated = EditAnimSurfaces();
  while (animated.size() < surfaces.size()) animated.emplace_back(surfaces[animated.size()]->geometry());
  anim = kind;
  EditPlayback().anim_seqs_last[0] = last_frame;
}

Bone* Mesh::CreateBone(Entity* new_parent) {
  Owned<Bone> bone = Bone::New(new_parent);
  if (anim == AnimKind::none) {
    StartAnimation(AnimKind::bones, 0);
    show_deformed = true;
  }
  // The new length of the list is the bone's number, 1 for the first.
  EditBones().push_back({{}, bone.get()});
  return bone.release();
}

void Mesh::SkinMesh(int surface_number, int vertex, const VertexSkin& skin) {
  const int count = static_cast<int>(anim_surfaces().size());
  if (anim != AnimKind::bones || count == 0) return;
  const int index = (surface_number >= 1 && surface_number <= count ? surface_number : count) - 1;
  // Slots behind the first 0 are checked too: with three bones, {2, 0, 9, 0} is refused. So is a
  // number whose bone is gone.
  const auto is_bone_or_none = [&](int id) {
    return id == 0 || (id > 0 && id <= static_cast<int>(bones().size()) && bones()[id - 1].bone);
  };
  if (vertex >= 0 && vertex < surfaces[index]->CountVertices() &&
      std::all_of(skin.bone_ids, skin.bone_ids + VertexSkin::kSlots, is_bone_or_none)) {
    EditAnimSurfaces()[index].SetSkin(vertex, skin);
  }
}

const std::vector<float>& Mesh::DrawnPositions(std::size_t index) const {
  const std::vector<float>& own = surfaces[index]->geometry().positions;
  const std::vector<float>* posed = nullptr;
  if (!show_deformed) return own;
  const MeshAnimation& animation = this->animation();
  if (index < animation.surfaces.size()) posed = &animation.surfaces[index].positions();
  const auto& baked = animation.baked_frames;
  if (baked && index < baked->front().size()) posed = &(*baked)[animation.baked_frame][index];
  // The host may have added or cleared vertices since the pose was made.
  return posed && posed->size() == own.size() ? *posed : own;
}

bool Mesh::BakeFrames() {
  if (anim == AnimKind::none || anim == AnimKind::baked) return true;
  if (!IsSmallEnoughToBake(*this)) return false;
  const int last = playback().anim_seqs_last[0];
  auto frames = std::make_shared<std::vector<MeshAnimation::BakedFrame>>(last + 1);
  // Each pose overwrites the one before, so its positions are copied out at once.
  for (int frame = 0; frame <= last; ++frame) {
    Animation::AnimateMesh(*this, frame, 0, last);
    for (const AnimatedSurface& animated : anim_surfaces()) (*frames)[frame].push_back(animated.positions());
  }
  // This has to wait until the loop is done: AnimateMesh needs the old kind and the animated
  // surfaces to pose from.
  MeshAnimation& animation = EditAnimation();
  animation.baked_frames = std::move(frames);
  animation.surfaces.clear();
  anim = AnimKind::baked;
  return true;
}

void Mesh::ShowBakedFrame(int frame) {
  MeshAnimation& animation = EditAnimation();
  // With 11 frames, 15 shows frame 10 and -3 shows frame 0. baked_frames must be set by now.
  animation.baked_frame = std::clamp(frame, 0, static_cast<int>(animation.baked_frames->size()) - 1);
  show_deformed = true;
}

void Mesh::CopyAnimationFrom(const Mesh& source) {
  if (source.animation_) {
    MeshAnimation& animation = EditAnimation();
    animation.surfaces = source.animation_->surfaces;
    // Both meshes share the frames, which are const, but each has its own baked_frame and can show
    // a different one.
    animation.baked_frames = source.animation_->baked_frames;
    animation.baked_frame = source.animation_->baked_frame;
  }
  anim = source.anim;
  show_deformed = source.show_deformed;
  if (!source.extras().playback) return;
  const Playback& from = *source.extras().playback;
  Playback& to = EditPlayback();
  to.anim_seqs_first = from.anim_seqs_first;
  to.anim_seqs_last = from.anim_seqs_last;
  to.no_seqs = from.no_seqs;
  to.anim_update = from.anim_update;
  to.anim_mode = from.anim_mode;
  to.anim_time = from.anim_time;
  to.anim_speed = from.anim_speed;
  to.anim_seq = from.anim_seq;
  to.anim_trans = from.anim_trans;
  to.anim_dir = from.anim_dir;
}

void Mesh::CopyBonesList(Entity& entity, std::vector<Bone*>& list) {
  for (Entity* below = entity.NextInTree(&entity); below; below = below->NextInTree(&entity)) {
    // An entity of another kind is passed over, but the bones below it still count.
    if (Bone* bone = Bone::From(below)) list.push_back(bone);
  }
}

void Mesh::CopySkeletonFrom(const Mesh& source, const std::vector<Bone*>& bones_below_source) {
  if (source.bones().empty()) return;
  std::vector<Bone*> bones_below;
  CopyBonesList(*this, bones_below);
  // The lists run side by side, unless some bone hangs from an entity that could not be copied.
  std::unordered_map<const Bone*, Bone*> copy_of;
  // With unequal lengths the map stays empty, and the joints end up without bones.
  if (bones_below.size() == bones_below_source.size()) {
    for (std::size_t at = 0; at < bones_below.size(); ++at) copy_of[bones_below_source[at]] = bones_below[at];
  }
  std::vector<Joint>& joints = EditBones();
  joints = source.bones();
  // A bone that is not in the map yields null. Its joint keeps its place and skin matrix, so the
  // numbers in copied skins still hold.
  for (Joint& joint : joints) joint.bone = copy_of[joint.bone.get()];
}

}  // namespace veltrim
