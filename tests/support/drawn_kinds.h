#pragma once

#include <veltrim.h>

#include <vector>

#include "support/temp_folder.h"

/// What the kinds below are made with. It owns all that ClearWorld(1, 0) leaves behind, and so has to go
/// before a ClearWorld that frees textures.
class KindSupplies {
 public:
  explicit KindSupplies(const TempFolder& files);
  ~KindSupplies();
  KindSupplies(const KindSupplies&) = delete;
  KindSupplies& operator=(const KindSupplies&) = delete;

  Texture *plain, *see_through, *masked, *sphere_map, *cube_map;
  Material* material;
  Shader* shader;  ///< One for the whole process, since a shader cannot be freed.
  Mesh* block;
  std::string heightmap, skinned_model;
};

/// One of the ways in which something gets onto the screen.
struct DrawnKind {
  const char* name;
  /// Makes one that lies within 2 units of `place` and, after two updates, can be seen from -z.
  void (*make)(const KindSupplies& supplies, Entity* place);
};

/// Every kind of entity that is drawn, and meshes with the brushes that ask for unusual state.
const std::vector<DrawnKind>& DrawnKinds();
