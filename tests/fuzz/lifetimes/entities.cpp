/*
 * Keeps a snapshot of the live entities and picks arguments for commands from it. TakeCensus
 * rebuilds the snapshot by walking the tree from its root, adds the registered meshes that hang
 * outside it, and frees entities until each kind is within its limit. The Any functions then
 * choose by an input byte among the entries of a kind, or make one if there is none. The pointers
 * hold only until something is freed, so a census has to follow each command.
 */
#include "fuzz/lifetimes/entities.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "fuzz/lifetimes/handles.h"
#include "fuzz/lifetimes/input.h"

namespace lifetimes {
namespace {

using IsOfKind = bool (*)(Entity*);

// Parents stand before their descendants. AnyOf appends what it makes, so a second pick within the
// same command can already find it.
std::vector<Entity*> live;
// May hold dead meshes between two censuses; ListLiveEntities drops them before anything reads
// them.
std::vector<Mesh*> outside_tree;

// Ground is marked by its name, which a copy takes. The rest are marked in their user data, since a copy of
// them is a plain mesh.
constexpr const char *kTerrain = "terrain", *kGeosphere = "geosphere", *kOcTree = "octree";
// Only the addresses of these count; their values are never read.
char fluid_mark, voxel_mark;

bool HasClass(Entity* entity, std::string_view name) { return EntityClass(entity) == name; }
bool IsGround(Entity* entity, std::string_view kind) {
  return HasClass(entity, "") && EntityName(entity) == kind;
}

bool IsAnything(Entity*) { return true; }
bool IsCamera(Entity* entity) { return HasClass(entity, "Camera"); }
bool IsLight(Entity* entity) { return HasClass(entity, "Light"); }
bool IsEmitter(Entity* entity) { return HasClass(entity, "Emitter"); }
bool IsTerrain(Entity* entity) { return IsGround(entity, kTerrain); }
bool IsGeosphere(Entity* entity) { return IsGround(entity, kGeosphere); }
bool IsOcTree(Entity* entity) { return IsGround(entity, kOcTree); }
bool IsMesh(Entity* entity) {
  return HasClass(entity, "Mesh") || HasClass(entity, "Sprite") || HasClass(entity, "Fluid") ||
         HasClass(entity, "VoxelSprite");
}
bool IsFluid(Entity* entity) { return HasClass(entity, "Fluid") && MeshGetUserdata(entity) == &fluid_mark; }
bool IsVoxelSprite(Entity* entity) {
  return HasClass(entity, "VoxelSprite") && MeshGetUserdata(entity) == &voxel_mark;
}
/// A repeat of a sprite has its class, but is a plain mesh.
bool IsSprite(Entity* entity) { return HasClass(entity, "Sprite") && CountSurfaces(entity) >= 0; }

Entity* Root() {
  // A pivot made without a parent reports the root as its parent. The answer is kept for the whole
  // process, so the root must outlast every input.
  static Entity* const root = [] {
    Pivot* pivot = CreatePivot(nullptr);
    Entity* parent = GetParentEntity(pivot);
    FreeEntity(pivot);
    return parent;
  }();
  return root;
}

void ListDescendants(Entity* entity) {
  // Children are numbered from 1, and the first null ends the walk.
  for (int number = 1; Entity* child = GetChild(entity, number); ++number) {
    live.push_back(child);
    ListDescendants(child);
  }
}

bool IsAmongChildren(Entity* entity) {
  // An entity that reports no parent is looked for directly under the root.
  Entity* parent = GetParentEntity(entity) ? GetParentEntity(entity) : Root();
  for (int number = 1; Entity* child = GetChild(parent, number); ++number) {
    if (child == entity) return true;
  }
  return false;
}

// IsFreed has to be tested before IsAmongChildren, which would read a dead mesh. A mesh that is
// back in the tree must leave the list too, or it would be counted twice.
void ListLiveEntities() {
  live.clear();
  ListDescendants(Root());
  // An emitter frees its particles outside the tree too.
  EraseIf(outside_tree, [](Mesh* mesh) { return IsFreed(mesh) || IsAmongChildren(mesh); });
  for (Mesh* mesh : outside_tree) {
    live.push_back(mesh);
    ListDescendants(mesh);
  }
}

/// Null while the world is small enough. Emitters that emit emitters multiply at every update, and each
/// camera builds each fluid anew.
Entity* OneTooMany() {
  constexpr struct {
    IsOfKind is_of_kind;
    int most;
  } kLimits[] = {{IsEmitter, 3}, {IsCamera, 3}, {IsFluid, 1}, {IsAnything, 48}};
  // Each limit counts down in its own copy. With room for 3 emitters, the fourth in the list
  // brings the count to -1 and is returned. The limit of 48 for anything comes last, after the
  // tighter ones.
  for (auto [is_of_kind, room] : kLimits) {
    for (Entity* entity : live) {
      if (is_of_kind(entity) && --room < 0) return entity;
    }
  }
  return nullptr;
}

Entity* AnyOf(IsOfKind is_of_kind, Entity* (*make)()) {
  const auto count = std::count_if(live.begin(), live.end(), is_of_kind);
  if (count == 0) return live.emplace_back(make());
  int to_skip = Below(count);
  // With to_skip at 2, two matches are passed over and the third is taken. Entities of other kinds
  // do not use up the count, since the decrement runs only after a match.
  return *std::find_if(live.begin(), live.end(),
                       [&](Entity* each) { return is_of_kind(each) && !to_skip--; });
}

Entity* Named(Entity* entity, const char* name) {
  if (entity) NameEntity(entity, name);
  return entity;
}

Mesh* Marked(Mesh* mesh, char& mark) {
  if (mesh) MeshSetUserdata(mesh, &mark);
  return mesh;
}

}  // namespace

void TakeCensus() {
  ListLiveEntities();
  // One entity is freed per round and the list built anew, because its descendants die with it and
  // their pointers in the old list would dangle.
  while (Entity* entity = OneTooMany()) {
    FreeEntity(entity);
    ListLiveEntities();
  }
  for (Entity* entity : live) {
    if (IsFluid(entity)) HideEntity(entity);
  }
}

void HoldOutsideTree(Mesh* mesh) { AddOnce(outside_tree, mesh); }

void FreeAllEntities() {
  ClearWorld(1, 0);
  // Goes on after ClearWorld for whatever is still found, such as meshes outside the tree. The
  // list is rebuilt after each free, as one free may end several entries.
  for (ListLiveEntities(); !live.empty(); ListLiveEntities()) FreeEntity(live.front());
}

// clang-format off
Entity* AnyEntity() { return AnyOf(IsAnything, [] { return CreatePivot(nullptr); }); }
Camera* AnyCamera() { return AnyOf(IsCamera, [] { return NewCamera(nullptr); }); }
Light* AnyLight() { return AnyOf(IsLight, [] { return CreateLight(2, nullptr); }); }
Mesh* AnyMesh() { return AnyOf(IsMesh, [] { return CreateCube(nullptr); }); }
Sprite* AnySprite() { return AnyOf(IsSprite, [] { return CreateSprite(nullptr); }); }
// AnyEntity may itself append a pivot to the live list here. That is fine because AnyOf appends
// the emitter only once this has returned.
ParticleEmitter* AnyEmitter() { return AnyOf(IsEmitter, [] { return CreateParticleEmitter(AnyEntity(), nullptr); }); }
Terrain* AnyTerrain() { return AnyOf(IsTerrain, [] { return AsTerrain(CreateTerrain(8, nullptr)); }); }
Geosphere* AnyGeosphere() { return AnyOf(IsGeosphere, [] { return AsGeosphere(CreateGeosphere(8, nullptr)); }); }
OcTree* AnyOcTree() { return AnyOf(IsOcTree, [] { return AsOcTree(CreateOcTree(4, 4, 4, nullptr)); }); }
Fluid* AnyFluid() { return AnyOf(IsFluid, [] { return AsFluid(CreateFluid()); }); }
VoxelSprite* AnyVoxelSprite() { return AnyOf(IsVoxelSprite, [] { return AsVoxelSprite(CreateVoxelSprite(2, nullptr)); }); }
// clang-format on

Camera* NewCamera(Entity* parent) {
  Camera* camera = CreateCamera(parent);
  CameraZoom(camera, 3);
  CameraRange(camera, 1, 20);
  return camera;
}

Entity* AnyParent() {
  // Of 16 outcomes, 0 to 6 give null, 7 the root and 8 to 15 any entity. Input that has run out
  // gives null.
  const int choice = Below(16);
  return choice < 7 ? nullptr : choice == 7 ? Root() : AnyEntity();
}

// Named returns an Entity pointer, so this compiles only because the kinds are names for one type.
// The compiler therefore won't notice a terrain passed as an octree; the marks have to tell them
// apart.
Terrain* AsTerrain(Terrain* terrain) { return Named(terrain, kTerrain); }
Geosphere* AsGeosphere(Geosphere* geosphere) { return Named(geosphere, kGeosphere); }
OcTree* AsOcTree(OcTree* octree) { return Named(octree, kOcTree); }
Fluid* AsFluid(Fluid* fluid) { return Marked(fluid, fluid_mark); }
VoxelSprite* AsVoxelSprite(VoxelSprite* voxels) { return Marked(voxels, voxel_mark); }

}  // namespace lifetimes
