#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "loaders/allowance.h"

namespace veltrim::loadX {

enum class TemplateType {
  other,
  reference,  ///< A name in braces, with no header.
  frame,
  frame_transform_matrix,
  material,
  mesh,
  mesh_material_list,
  mesh_normals,
  mesh_texture_coords,
};

/// A template of the file. Its texts point into the text that the tree was made from.
struct Template {
  TemplateType type = TemplateType::other;
  std::string_view name;  ///< Empty for an unnamed template.
  /// What stands between the braces; for a frame, a mesh or a material list only up to its first child.
  std::string_view data;
  /// In file order. Only those three types and the root have any, and none is of the type `other`.
  std::vector<Template> children;
};

using Templates = std::vector<const Template*>;

/// The root, whose children are the templates of a cleaned text. A block that is never closed takes the rest
/// of the text. None when frames, meshes and material lists nest more than 100 deep, or `memory` runs out.
std::optional<Template> ReadTemplates(std::string_view text, Allowance& memory);

/// The descendants of that type in file order, without those inside a mesh below `node`.
Templates DescendantsOfType(const Template& node, TemplateType type);
/// The first child of that type, or null.
const Template* FindChild(const Template& node, TemplateType type);

}  // namespace veltrim::loadX
