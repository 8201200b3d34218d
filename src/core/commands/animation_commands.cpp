/*
 * Lets the host build bones, skin vertices and run or edit animation sequences. Commands that
 * create, load or change data go through Guarded, while playing and querying call the entity
 * directly.
 */
#include "core/commands/command.h"
#include "mesh/model/bone.h"
#include "mesh/model/mesh.h"

// Gives null when the bone cannot be made because of a standard exception.
Bone* CreateBone(Mesh* mesh, Entity* parent) {
  return Guarded([&] { return mesh->CreateBone(parent); });
}

void SkinMesh(Mesh* mesh, int surf_index, int vid, int bone1, float weight1, int bone2, float weight2,
              int bone3, float weight3, int bone4, float weight4) {
  // Bones and weights are matched by place: weight1 belongs to bone1, and so on.
  const VertexSkin skin{{bone1, bone2, bone3, bone4}, {weight1, weight2, weight3, weight4}};
  Guarded([&] { mesh->SkinMesh(surf_index, vid, skin); });
}

void Animate(Entity* ent, int mode, float speed, int seq, int trans) {
  ent->Animate(mode, speed, seq, trans);
}

int Animating(Entity* ent) { return ent->Animating(); }

int AnimSeq(Entity* ent) { return ent->AnimSeq(); }

int AnimLength(Entity* ent) { return ent->AnimLength(); }

float AnimTime(Entity* ent) { return ent->AnimTime(); }

void SetAnimTime(Entity* ent, float time, int seq) {
  Guarded([&] { ent->SetAnimTime(time, seq); });
}

int AddAnimSeq(Entity* ent, int length) {
  return Guarded([&] { return ent->AddAnimSeq(length); });
}

int ExtractAnimSeq(Entity* ent, int first_frame, int last_frame, int seq) {
  return Guarded([&] { return ent->ExtractAnimSeq(first_frame, last_frame, seq); });
}

int LoadAnimSeq(Entity* ent, const char* file) {
  return Guarded([&] { return ent->LoadAnimSeq(file); });
}

void SetAnimKey(Entity* ent, float frame, int pos_key, int rot_key, int scale_key) {
  // Nothing is returned, so a failure caught by Guarded goes unnoticed by the host.
  Guarded([&] { ent->SetAnimKey(frame, pos_key, rot_key, scale_key); });
}

// Defines BoneSetUserdata and BoneGetUserdata, which use the pointer kept for the class Bone.
VELTRIM_USERDATA_COMMANDS(Bone, Bone)
