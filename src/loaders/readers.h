#pragma once

#include <string>

#include "mesh/model/mesh.h"

// The model readers. Each gives a new mesh under `parent`, or null and no entity at all. A file is never
// trusted: whatever its bytes, time and memory stay in proportion to its size or under a fixed limit.
namespace veltrim {

/// Where the brush of a B3D mesh goes. A collapse keeps only the brushes of surfaces.
enum class MeshBrush { on_entity, on_bare_surfaces };

Mesh* LoadAnimB3D(const std::string& name, Entity* parent, MeshBrush mesh_brush = MeshBrush::on_entity);

namespace loadMD2 {
Mesh* LoadMD2(const std::string& name, Entity* parent);
}

namespace load3ds {
Mesh* Load3ds(const std::string& file, Entity* parent);
}

namespace loadX {
/// A file with another header than that of version 0302 in text form gives a cube at the top level.
Mesh* LoadX(const std::string& file, Entity* parent);
}  // namespace loadX

}  // namespace veltrim
