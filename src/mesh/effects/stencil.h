#pragma once

#include <vector>

#include "core/base/list.h"
#include "core/base/userdata.h"
#include "core/base/weak_ref.h"

namespace veltrim {

class Mesh;

/// How a mesh's faces that pass the depth test change the count.
struct StencilMeshMode {
  static constexpr int add_front = 1, subtract_front = -1, add_inside = 2, subtract_inside = -2;
};

/// A mask over the screen in the shape of meshes. Stencils are never freed.
class Stencil : public HasUserdata<Stencil> {
 public:
  static inline int midStencilVal = 0;

  static Stencil* CreateStencil();

  /// Takes the mesh out of the tree. It remains the host's to free.
  void StencilMesh(Mesh* mesh, int mode);
  void StencilMode(int offset, int function) { ref_offset_ = offset, stencil_func_ = function; }
  void StencilClsColor(float red, float green, float blue) { cls_r_ = red, cls_g_ = green, cls_b_ = blue; }
  void StencilAlpha(float alpha) { alpha_ = alpha; }
  void StencilClsMode(bool color, bool depth) { cls_color_ = color, cls_zbuffer_ = depth; }

  /// Builds the mask under GL's present matrices, clears within it, and leaves the stencil test on.
  void UseStencil() const;
  static void UseNone();

 private:
  struct Shape {
    WeakRef<Mesh> mesh;
    int mode;
  };

  void CountMeshes() const;
  void TestAgainstCount() const;
  void ClearWithinMask() const;

  static inline StaticList<Stencil> stencil_list_;

  std::vector<Shape> meshes_;
  float cls_r_ = 0, cls_g_ = 0, cls_b_ = 0, alpha_ = 1;
  bool cls_color_ = true, cls_zbuffer_ = true;
  int ref_offset_ = 1;
  int stencil_func_ = 1;
  ListLink<Stencil> list_link_;
};

}  // namespace veltrim
