#pragma once

#include <map>
#include <string_view>

#include "loaders/model_textures.h"
#include "loaders/x/mesh_data.h"
#include "loaders/x/number_reader.h"

namespace veltrim::loadX {

/// The materials of one file.
class Materials {
 public:
  /// Loads those that stand outside every mesh. The tree's text must outlive this object.
  Materials(const Template& root, ModelTextures& textures);

  /// A group for each material in the mesh's list, in that order; none without a list.
  std::vector<MaterialGroup> GroupsOf(const Template& mesh, const MeshData& data);

 private:
  using TrianglesByMaterial = std::map<int, std::vector<int>>;

  static TrianglesByMaterial ReadFaceMaterials(NumberReader& numbers, int material_count,
                                               const MeshData& data);
  void AddUnusedMaterials(std::int64_t count, TrianglesByMaterial& triangles);
  /// The default brush where no material has that name.
  Brush BrushNamed(std::string_view name) const;

  ModelTextures& textures_;
  std::map<std::string_view, Brush> global_brushes_;
  // A material without faces costs the file next to nothing, and us a surface.
  int unused_materials_left_ = 16384;
};

}  // namespace veltrim::loadX
