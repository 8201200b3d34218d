/*
 * Loads a .x file into one mesh. LoadX checks the signature, cleans the text and has the template
 * tree made from it; Builder walks that tree, carries the placement down through the frames, adds
 * the surfaces of each mesh template and smooths normals last. The tree points into the cleaned
 * text, so that string has to outlive Builder. Tree and surfaces draw on one Allowance, and
 * running out in either makes the load fail.
 */
#include "core/base/file.h"
#include "core/base/strings.h"
#include "loaders/byte_reader.h"
#include "loaders/readers.h"
#include "loaders/x/materials.h"
#include "loaders/x/mesh_data.h"
#include "loaders/x/number_reader.h"
#include "loaders/x/text.h"
#include "mesh/surface/smooth_normals.h"

namespace veltrim::loadX {
namespace {

// Covers 12 of the header's 16 bytes; the other 4 are skipped unchecked.
constexpr std::string_view kSignature = "xof 0302txt ";
constexpr std::size_t kHeaderSize = 16;

/// In command space. The file gives the three axes and then the position, four numbers each.
Transform OwnTransform(const Template& frame) {
  // The identity, which stands where the frame has no matrix or the matrix breaks off early.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  if (const Template* matrix = FindChild(frame, TemplateType::frame_transform_matrix)) {
    NumberReader(matrix->data).ReadFloats(m, 16);
  }
  // The fourth number of each row is left out, so the position is m[12] to m[14].
  return {{Vector::At(m), Vector::At(m + 4), Vector::At(m + 8)}, Vector::At(m + 12)};
}

/// Such a frame gives neither meshes nor a matrix, but the frames inside it do.
bool IsWorld(const Template& node) {
  return node.type == TemplateType::frame && EqualsInAnyCase(node.name, "world");
}

class Builder {
 public:
  Builder(const Template& root, Mesh& mesh, ModelTextures& textures, Allowance& memory)
      : root_(root), mesh_(mesh), materials_(root, textures), memory_(memory) {}

  /// False where the file asks for too much.
  bool Build() {
    AddMeshesBelow(root_, Transform());
    // AddMesh merely returns when the allowance does not suffice; this turns it into a failed
    // load.
    if (memory_.Exceeded()) return false;
    SmoothWhatNeedsIt();
    return true;
  }

 private:
  void AddMeshesBelow(const Template& node, const Transform& placement) {
    for (const Template& child : node.children) {
      if (child.type == TemplateType::mesh && !IsWorld(node)) AddMesh(child, placement);
      const bool moves = child.type == TemplateType::frame && !IsWorld(child);
      // The child's own transform applies first, then its parents'. Meshes are entered too, so one
      // nested in another is added with the same placement.
      AddMeshesBelow(child, moves ? placement * OwnTransform(child) : placement);
    }
  }

  void AddMesh(const Template& node, const Transform& placement) {
    MeshData data = ReadMeshData(node, placement);
    data.object.groups = materials_.GroupsOf(node, data);
    // Paid before the surfaces are made; three groups cost as much as four surfaces.
    if (!memory_.Spend(MemoryCost::surface * (1 + data.object.groups.size()))) return;
    const std::size_t first = mesh_.surfaces.size();
    SplitByMaterial(std::move(data.object), mesh_);
    if (!data.has_normals) last_without_normals_ = {first, mesh_.surfaces.size()};
  }

  /// The last Mesh template without normals is smoothed as a whole, and each surface before it by itself.
  void SmoothWhatNeedsIt() {
    // With a range of 4 to 6, surfaces 0 to 3 are updated singly, whether or not their template
    // had normals, and 4 and 5 together. If every template had normals, the range is still 0 to 0
    // and both loops do nothing.
    const auto [first, end] = last_without_normals_;
    for (std::size_t index = 0; index < first; ++index) mesh_.surfaces[index]->UpdateNormals();
    std::vector<Geometry*> whole;
    for (std::size_t index = first; index < end; ++index)
      whole.push_back(&mesh_.surfaces[index]->Edit(Dirty::normals));
    SmoothNormals(whole);
  }

  const Template& root_;
  Mesh& mesh_;
  Materials materials_;
  Allowance& memory_;
  std::pair<std::size_t, std::size_t> last_without_normals_;  // A range of surfaces.
};

}  // namespace

Mesh* LoadX(const std::string& name, Entity* parent) {
  std::optional<File> file = File::ReadResourceFile(name);
  if (!file) return nullptr;
  const std::string bytes = file->ReadAll();
  ByteReader stream(bytes);
  if (stream.Peek(kSignature.size()) != kSignature) return Mesh::CreateCube(nullptr);

  stream.Skip(kHeaderSize);
  const std::string text = CleanText(stream.ReadBytes(stream.Remaining()));
  Allowance memory = Allowance::MemoryFor(bytes.size());
  const std::optional<Template> root = ReadTemplates(text, memory);
  if (!root) return nullptr;
  // Declared before the mesh, so that after a failed build the mesh goes first and the textures of
  // its brushes after it.
  ModelTextures textures;
  Owned<Mesh> mesh = Mesh::New(parent);
  if (!Builder(*root, *mesh, textures, memory).Build()) return nullptr;
  textures.Keep();
  return mesh.release();
}

}  // namespace veltrim::loadX
