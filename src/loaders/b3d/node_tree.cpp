/*
 * Works out which node is inside which from file offsets alone, and makes entities that hang
 * together in the same way. Open drops the levels that have ended, adds one for the new node and
 * keeps its name and transform. MakeMesh and MakeBone then use that last node, and the entity they
 * make becomes the parent for the nodes inside it.
 */
#include "loaders/b3d/node_tree.h"

namespace veltrim::b3d {

bool NodeTree::Open(ByteReader& in, int size) {
  constexpr std::size_t kMostLevels = 100;
  const std::int64_t payload = in.position();
  while (!open_.empty() && payload - kChunkHeaderSize >= open_.back().end) open_.pop_back();
  if (open_.size() == kMostLevels) return false;

  Entity* parent = nullptr;
  // A node without an entity passes on its own parent, so its children hang from the nearest
  // entity further out.
  if (!open_.empty()) parent = open_.back().entity ? open_.back().entity : open_.back().parent;
  open_.push_back({payload + size, parent, nullptr});
  node_ = {in.ReadCString(), in.ReadVector(), in.ReadVector(), ReadQuaternion(in)};
  return true;
}

template <class Kind>
Kind& NodeTree::Make() {
  Entity* const parent = open_.empty() ? nullptr : open_.back().parent;
  // Only the first entity gets the outside parent, which is why `tops_` must still be unchanged
  // here.
  Owned<Kind> made = Kind::New(empty() ? root_parent_ : parent);
  Kind& entity = *made;
  if (parent) {
    made.release();
  } else {
    tops_.push_back(std::move(made));
  }
  if (!open_.empty()) open_.back().entity = &entity;

  const auto& [name, position, scale, q] = node_;
  memory_.Spend(MemoryCost::entity + name.size());
  entity.NameEntity(std::string(name));
  position.Store(entity.px, entity.py, entity.pz);
  scale.Store(entity.sx, entity.sy, entity.sz);
  Matrix rotation;
  QuatToMat(StoredRotation(q), rotation);
  entity.rotmat = Basis(rotation);
  return entity;
}

Mesh& NodeTree::MakeMesh() {
  Mesh& mesh = Make<Mesh>();
  mesh.UpdateMat();
  return mesh;
}

Bone& NodeTree::MakeBone() {
  Bone& bone = Make<Bone>();
  // A transition that comes before any pose starts from the shape that is on the screen.
  bone.pose_pos = bone.rest_pos = node_.position.FlipZ();
  bone.pose_rot = bone.rest_rot = StoredRotation(node_.rotation);
  bone.rest_scale = node_.scale;
  const Quaternion& q = node_.rotation;
  QuatToEuler({q.w, q.x, q.y, -q.z}, bone.rest_angles.x, bone.rest_angles.y, bone.rest_angles.z);
  bone.rest_angles.x = -bone.rest_angles.x;

  // Until the first pose, `mat` is the bind pose: without scale, and in the space above the top bone.
  bone.mat = WithBasis(bone.rotmat);
  SetTranslation(bone.mat, bone.rest_pos);
  // The bone above already has its own `mat` in bind pose, since the node around this one was read
  // first.
  if (const Bone* above = Bone::From(bone.parent)) bone.mat = above->mat * bone.mat;
  bone.bind_inverse = bone.mat.RigidInverse();
  return bone;
}

}  // namespace veltrim::b3d
