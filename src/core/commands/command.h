#pragma once

#include <exception>

#include "core/base/userdata.h"

// A handle is a pointer to the engine's own object. Hosts see every kind of entity as one type, which works
// because Entity is the first base of each kind.
namespace veltrim {

class Action;
class Blob;
class Bone;
class Brush;
class Camera;
class Constraint;
class Entity;
class Fluid;
class Geosphere;
class Light;
class Mesh;
class OcTree;
class ParticleEmitter;
class Pivot;
class PostFX;
class RigidBody;
class Shader;
class ShadowObject;
class Sprite;
class Stencil;
class Surface;
class Terrain;
class Texture;
class VoxelSprite;
using Material = Texture;

/// Wraps the work of every command that may allocate: out of memory, it gives null or 0.
template <class Work>
auto Guarded(Work work) noexcept -> decltype(work()) {
  try {
    return work();
  } catch (const std::exception&) {
    return decltype(work())();
  }
}

}  // namespace veltrim

using namespace veltrim;

#define VELTRIM_BUILDING
#include "veltrim.h"

/// Defines the two commands for the host's pointer on objects of one class.
#define VELTRIM_USERDATA_COMMANDS(Prefix, Class)                                                         \
  void Prefix##SetUserdata(Class* handle, void* data) { handle->HasUserdata<Class>::SetUserdata(data); } \
  void* Prefix##GetUserdata(Class* handle) { return handle->HasUserdata<Class>::GetUserdata(); }
