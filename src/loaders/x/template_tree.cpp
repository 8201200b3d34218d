#include "loaders/x/template_tree.h"

#include <algorithm>

#include "core/base/strings.h"
#include "loaders/x/text.h"

namespace veltrim::loadX {
namespace {

constexpr int kDeepestNesting = 100;

constexpr std::pair<std::string_view, TemplateType> kTypeNames[] = {
    {"", TemplateType::reference},
    {"frame", TemplateType::frame},
    {"frametransformmatrix", TemplateType::frame_transform_matrix},
    {"material", TemplateType::material},
    {"mesh", TemplateType::mesh},
    {"meshmateriallist", TemplateType::mesh_material_list},
    {"meshnormals", TemplateType::mesh_normals},
    {"meshtexturecoords", TemplateType::mesh_texture_coords},
};

TemplateType TypeNamed(std::string_view word) {
  for (const auto& [name, type] : kTypeNames) {
    if (EqualsInAnyCase(word, name)) return type;
  }
  return TemplateType::other;
}

bool HoldsTemplates(TemplateType type) {
  return type == TemplateType::frame || type == TemplateType::mesh ||
         type == TemplateType::mesh_material_list;
}

/// Removes up to `count` characters from the front of `text`, and gives them.
std::string_view Take(std::string_view& text, std::size_t count) {
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

template <class Predicate>
std::string_view TakeUntil(std::string_view& text, Predicate stops) {
  return Take(text, std::find_if(text.begin(), text.end(), stops) - text.begin());
}

/// Where the header starts in a text that leads up to an opening brace. Looking only past the last semicolon
/// keeps the letter of an exponent from being taken for it.
std::size_t HeaderStart(std::string_view text) {
  const std::size_t after_data = text.rfind(';') + 1;
  const std::string_view tail = text.substr(after_data);
  return after_data + std::min(FindLetter(tail), tail.size());
}

Template NodeWithHeader(std::string_view header) {
  Template node;
  node.type = TypeNamed(TakeUntil(header, IsSpace));
  header = TrimSpaces(header);
  node.name = TakeUntil(header, IsSpace);
  return node;
}

/// Takes the node's body and its closing brace from `text`. False when the tree gets too deep or too large.
bool ReadBody(std::string_view& text, Template& node, int depth, Allowance& memory) {
  if (depth > kDeepestNesting) return false;
  for (bool first = true;; first = false) {
    std::string_view lead = TakeUntil(text, [](char c) { return c == '{' || c == '}'; });
    const std::string_view brace = Take(text, 1);
    const std::string_view data = Take(lead, brace == "{" ? HeaderStart(lead) : lead.size());
    if (first) node.data = data;
    // At the top level a closing brace is a stray one.
    if (brace == "}" && depth == 0) continue;
    if (brace != "{") return true;

    Template child = NodeWithHeader(lead);
    if (HoldsTemplates(child.type)) {
      if (!ReadBody(text, child, depth + 1, memory)) return false;
    } else {
      child.data = Take(text, FindClosingBrace(text));
      Take(text, 1);
    }
    if (child.type == TemplateType::other) continue;
    if (!memory.Spend(MemoryCost::tree_node)) return false;
    node.children.push_back(std::move(child));
  }
}

void Collect(const Template& node, TemplateType type, Templates& found) {
  for (const Template& child : node.children) {
    if (child.type == type) found.push_back(&child);
    if (child.type != TemplateType::mesh) Collect(child, type, found);
  }
}

}  // namespace

std::optional<Template> ReadTemplates(std::string_view text, Allowance& memory) {
  Template root;
  if (!ReadBody(text, root, 0, memory)) return std::nullopt;
  return root;
}

Templates DescendantsOfType(const Template& node, TemplateType type) {
  Templates found;
  Collect(node, type, found);
  return found;
}

const Template* FindChild(const Template& node, TemplateType type) {
  for (const Template& child : node.children) {
    if (child.type == type) return &child;
  }
  return nullptr;
}

}  // namespace veltrim::loadX
