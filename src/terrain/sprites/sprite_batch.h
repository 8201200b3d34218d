#pragma once

#include <vector>

#include "collision/geometry/float4.h"
#include "terrain/sprites/batching.h"
#include "terrain/sprites/quad_stream.h"
#include "terrain/sprites/sprite.h"

namespace veltrim {

/// The batched sprites of one key that one camera sees, as world-space quads in a single draw call. Batches
/// last for one pass; the next pass takes over their arrays.
class SpriteBatch : public Drawable {
 public:
  /// Comes before the camera's walk.
  static void BeginPass();
  /// This pass's batch for the sprite's key, begun if there is none yet.
  static SpriteBatch& For(const Sprite& sprite);
  /// Comes after the walk.
  static void EnlistAll(const Camera& camera);
  /// Gives back the memory and the GL buffers that are kept between passes.
  static void ReleaseAll();

  /// Appends the quad as the sprite's sprite_matrix places it.
  void AddTransformedSpriteToSurface(const Sprite& sprite);
  Vector SortPosition() const override;
  void Render() override;

 private:
  static SpriteBatch& Begin(const BatchKey& key);

  BatchKey key_;
  // Made again only when the key changes, since setting its texture allocates: a steady frame allocates
  // nothing.
  Brush brush_;
  bool has_brush_ = false;
  int sprite_count_ = 0;
  Float4 low_, high_;                         // The box around the quads, in x, y and z.
  std::vector<QuadStream::Vertex> vertices_;  // Never shrinks, so that adding a quad only writes it.
};

}  // namespace veltrim
