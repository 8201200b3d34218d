/*
 * Checks the commands that attach a caller's pointer to an object and read it back. A Slot hides
 * the object's type behind functions on void*, so one array can hold the pairs for all kinds. The
 * test first finds each pointer null and sets it, and in a second loop looks at copies and reads
 * the originals again.
 */
#include <functional>

#include "support/scene_fixture.h"

namespace {

using UserData = SceneTest;

/// One pair of commands on one object.
struct Slot {
  // Object is deduced from the two commands and the object. The lambdas capture by value, so a
  // Slot keeps working after the constructor's parameters are gone.
  template <class Object>
  Slot(const char* pair_name, void (*setter)(Object*, void*), void* (*getter)(Object*), Object* object,
       std::function<Object*()> copy = nullptr)
      : name(pair_name), set([=](void* data) { setter(object, data); }), get([=] { return getter(object); }) {
    // Stays empty for objects without a way to copy them. Otherwise each call makes a new copy.
    if (copy) get_from_copy = [=] { return getter(copy()); };
  }

  const char* name;
  std::function<void(void*)> set;
  std::function<void*()> get, get_from_copy;
};

// The preprocessor splits arguments at commas inside braces, and __VA_ARGS__ puts them back
// together, as the copier for the brush needs.
#define SLOT(Prefix, ...) Slot(#Prefix, Prefix##SetUserdata, Prefix##GetUserdata, __VA_ARGS__)
// The braces around the lambda keep the compiler from deducing Object from it, which would fail
// because a lambda is not a std::function.
#define COPIED_SLOT(Prefix, entity) SLOT(Prefix, entity, {[=] { return CopyEntity(entity, nullptr); }})

TEST_F(UserData, EachPairHasAPointerOfItsOwnWhichStartsNullAndIsNotCopied) {
  Entity *pivot = CreatePivot(nullptr), *camera = CreateCamera(nullptr), *light = CreateLight(1, nullptr);
  Entity *mesh = CreateCube(nullptr), *bone = CreateBone(mesh, mesh), *sprite = CreateSprite(nullptr);
  Entity *terrain = CreateTerrain(4, nullptr), *geosphere = CreateGeosphere(4, nullptr);
  Entity *octree = CreateOcTree(1, 1, 1, nullptr), *emitter = CreateParticleEmitter(sprite, nullptr);
  Entity *fluid = CreateFluid(), *blob = CreateBlob(fluid, 1, nullptr),
         *voxels = CreateVoxelSprite(1, nullptr);
  // The copier in the Brush slot assigns brush_copy when the second loop calls it, so it can be
  // freed only after that loop.
  Brush *brush = CreateBrush(1, 1, 1), *brush_copy = nullptr;
  Texture* texture = CreateTexture(1, 1, 0);
  Action* action = ActVector(pivot, 0, 0, 0);
  Constraint* constraint = CreateConstraint(pivot, camera, 1);
  RigidBody* body = CreateRigidBody(mesh, pivot, camera, light, sprite);
  ShadowObject* shadow = CreateShadow(mesh, 0, nullptr);

  Slot slots[] = {
      COPIED_SLOT(Pivot, pivot),
      COPIED_SLOT(Camera, camera),
      COPIED_SLOT(Light, light),
      COPIED_SLOT(Bone, bone),
      COPIED_SLOT(Emitter, emitter),
      COPIED_SLOT(Blob, blob),
      COPIED_SLOT(Mesh, mesh),
      COPIED_SLOT(Terrain, terrain),
      // Kinds that build on another have its pointer too.
      COPIED_SLOT(Sprite, sprite),
      COPIED_SLOT(Mesh, sprite),
      SLOT(Fluid, fluid),
      COPIED_SLOT(Mesh, fluid),
      SLOT(VoxelSprite, voxels),
      COPIED_SLOT(Mesh, voxels),
      COPIED_SLOT(Geosphere, geosphere),
      COPIED_SLOT(Terrain, geosphere),
      COPIED_SLOT(Octree, octree),
      COPIED_SLOT(Terrain, octree),
      SLOT(Surface, GetSurface(mesh, 1), {[&] { return GetSurface(CopyEntity(mesh, nullptr), 1); }}),
      SLOT(Brush, brush, {[&] { return PaintEntity(mesh, brush), brush_copy = GetEntityBrush(mesh); }}),
      SLOT(Texture, texture),
      SLOT(Act, action),
      SLOT(Constraint, constraint),
      SLOT(RigidBody, body),
      SLOT(ShadowObject, shadow),
      SLOT(Shader, CreateShader("", "", "")),
      SLOT(PostFX, CreatePostFX(camera, 0)),
      SLOT(Stencil, CreateStencil()),
  };
  for (Slot& slot : slots) {
    EXPECT_EQ(slot.get(), nullptr) << slot.name;
    // The slot's own address serves as a value that no other slot has. Had the Sprite and Mesh
    // pairs of the sprite shared one pointer, the Mesh pair would not start null, and Sprite would
    // later read back the Mesh slot's address.
    slot.set(&slot);
  }
  for (Slot& slot : slots) {
    // The originals are all set by now, so a pointer that was copied along would show. Slots
    // without a copier compare null with null.
    EXPECT_EQ(slot.get_from_copy ? slot.get_from_copy() : nullptr, nullptr) << slot.name;
    // Read after the copy was made, so this also shows that copying leaves the original's pointer
    // alone.
    EXPECT_EQ(slot.get(), &slot) << slot.name;
  }

  FreeBrush(brush);
  FreeBrush(brush_copy);
  FreeTexture(texture);
  FreeAction(action);
  FreeConstraint(constraint);
  FreeRigidBody(body);
  FreeShadow(shadow);
}

}  // namespace
