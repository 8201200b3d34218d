#pragma once

#include <string>

#include "mesh/model/mesh.h"

// The model readers. Each gives a new mesh under `parent`, or null and no entity at all. A file is never
// trusted: whatever its bytes, time and memory stay in proportion to its size or under a fixed limit.
namespace veltrim {

inline Mesh* LoadAnimB3D(const std::string&, Entity*) { return nullptr; }
inline Mesh* LoadMD2(const std::string&, Entity*) { return nullptr; }

}  // namespace veltrim
