/*
 * Turns the material templates of a .x file into brushes and sorts a mesh's triangles by material.
 * The constructor fills a table of named brushes from the materials outside meshes; GroupsOf then
 * reads one mesh's list, whose indices point either at materials inside that mesh or at references
 * into the table. Both routes load images through the same ModelTextures. The limit on materials
 * without faces is shared by all meshes of the file, so one call to GroupsOf can leave less of it
 * for the next.
 */
#include "loaders/x/materials.h"

#include <algorithm>

#include "loaders/x/text.h"

namespace veltrim::loadX {
namespace {

Brush loadBrush(const Template& material, ModelTextures& textures) {
  float rgba[4] = {1, 1, 1, 1};
  // The colour is the first list of the data: "1;0.5;0;1;;" gives red 1, green 0.5, blue 0 and
  // alpha 1. What a short list leaves out stays 1.
  NumberReader(material.data).ReadList().ReadFloats(rgba, 4);
  Brush brush;
  brush.BrushColor(rgba[0], rgba[1], rgba[2]);
  brush.BrushAlpha(rgba[3]);
  // A material's data keeps its nested blocks as raw text, so the first quoted string is the
  // image's name, whatever block it stands in.
  if (const std::size_t quote = material.data.find('"'); quote != std::string_view::npos) {
    const std::string_view rest = material.data.substr(quote + 1);
    const std::string file = WithoutControlCharacters(rest.substr(0, rest.find('"')));
    brush.BrushTexture(textures.Load(file, 0), 0, 0);
  }
  return brush;
}

}  // namespace

Materials::Materials(const Template& root, ModelTextures& textures) : textures_(textures) {
  for (const Template* material : DescendantsOfType(root, TemplateType::material)) {
    // Of several materials with one name, the last in the file wins.
    global_brushes_.insert_or_assign(material->name, loadBrush(*material, textures_));
  }
}

std::vector<MaterialGroup> Materials::GroupsOf(const Template& mesh, const MeshData& data) {
  const Template* list = FindChild(mesh, TemplateType::mesh_material_list);
  if (!list) return {};
  const Templates inline_materials = DescendantsOfType(mesh, TemplateType::material);
  const Templates material_refs = DescendantsOfType(*list, TemplateType::reference);

  NumberReader numbers(list->data);
  const int material_count = numbers.ReadInt();
  TrianglesByMaterial triangles = ReadFaceMaterials(numbers, material_count, data);
  // Keeps a tiny list from declaring millions of materials: 40 characters of data with 2 materials
  // inside allow at most 42 here.
  const std::size_t most_plausible = list->data.size() + inline_materials.size() + material_refs.size();
  AddUnusedMaterials(std::min<std::int64_t>(material_count, most_plausible), triangles);

  std::vector<MaterialGroup> groups;
  for (auto& [material, its_triangles] : triangles) {
    // Never negative: ReadFaceMaterials drops such indices and AddUnusedMaterials counts from 0.
    const std::size_t index = material;
    Brush brush;
    if (index < inline_materials.size()) {
      brush = loadBrush(*inline_materials[index], textures_);
    } else if (inline_materials.empty() && index < material_refs.size()) {
      brush = BrushNamed(TrimSpaces(material_refs[index]->data));
    }
    groups.push_back({std::move(brush), std::move(its_triangles)});
  }
  return groups;
}

Materials::TrianglesByMaterial Materials::ReadFaceMaterials(NumberReader& numbers, int material_count,
                                                            const MeshData& data) {
  TrianglesByMaterial triangles;
  const int face_count = std::min(numbers.ReadInt(), data.CountFaces());
  for (int face = 0; face < face_count && !numbers.AtEnd(); ++face) {
    const int material = numbers.ReadInt();
    if (material < 0 || material >= material_count) continue;
    // With first_triangles {0, 2, 3}, face 0 passes on triangles 0 and 1, and face 1 only triangle
    // 2.
    for (int triangle = data.first_triangles[face]; triangle < data.first_triangles[face + 1]; ++triangle) {
      triangles[material].push_back(triangle);
    }
  }
  return triangles;
}

void Materials::AddUnusedMaterials(std::int64_t count, TrianglesByMaterial& triangles) {
  for (int material = 0; material < count && unused_materials_left_ > 0; ++material) {
    // Only a material that has no entry yet uses up the limit.
    if (triangles.try_emplace(material).second) --unused_materials_left_;
  }
}

Brush Materials::BrushNamed(std::string_view name) const {
  const auto found = global_brushes_.find(name);
  return found != global_brushes_.end() ? found->second : Brush();
}

}  // namespace veltrim::loadX
