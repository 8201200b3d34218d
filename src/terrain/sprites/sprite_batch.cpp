/*
 * Turns the sprites of one camera pass into world-space quads, grouped by BatchKey so that each
 * group needs one draw. BeginPass resets only the count, For finds or begins a group during the
 * walk, and AddTransformedSpriteToSurface writes the corners. EnlistAll has to wait for the end of
 * the walk, since beginning another batch may move the whole vector and leave earlier references
 * dangling.
 */
#include "terrain/sprites/sprite_batch.h"

#include <cstring>

#include "mesh/surface/draw.h"

namespace veltrim {
namespace {

// The first `batches_in_use` belong to this pass, in the order in which it began them.
std::vector<SpriteBatch> sprite_batch_list;
std::size_t batches_in_use = 0;

Immortal<QuadStream> quad_stream;

Color CornerColor(const Geometry& quad, int corner, const Brush& brush) {
  const float* rgba = &quad.colors[4 * corner];
  // Vertex alpha counts only under force_blending; otherwise the brush's alpha stands in for it.
  return {rgba[0], rgba[1], rgba[2], brush.fx & Fx::force_blending ? rgba[3] : brush.alpha};
}

}  // namespace

void SpriteBatch::BeginPass() { batches_in_use = 0; }

SpriteBatch& SpriteBatch::For(const Sprite& sprite) {
  const BatchKey key = BatchKey::Of(sprite);
  // Newest first, since sprites of a kind tend to follow each other in the tree.
  for (std::size_t index = batches_in_use; index-- > 0;) {
    if (sprite_batch_list[index].key_ == key) return sprite_batch_list[index];
  }
  return Begin(key);
}

SpriteBatch& SpriteBatch::Begin(const BatchKey& key) {
  if (batches_in_use == sprite_batch_list.size()) sprite_batch_list.emplace_back();
  // Slots are handed out by position, so a pass that meets the same keys in the same order finds
  // its brushes and arrays ready.
  SpriteBatch& batch = sprite_batch_list[batches_in_use++];
  // A texture freed since may have left its address to the new one.
  if (!batch.has_brush_ || !(batch.key_ == key) || batch.brush_.GetBrushTexture(0) != key.texture) {
    batch.brush_ = key.ToBrush();
    batch.brush_.fx = Fx::full_bright | Fx::vertex_colors | Fx::force_blending;
    batch.has_brush_ = true;
  }
  batch.key_ = key;
  batch.sprite_count_ = 0;
  // An inside-out box, so the first quad's corners replace both limits.
  batch.low_ = Splat(Box::kInfinity);
  batch.high_ = -batch.low_;
  return batch;
}

void SpriteBatch::EnlistAll(const Camera& camera) {
  for (std::size_t index = 0; index < batches_in_use; ++index)
    camera.RenderListAdd(sprite_batch_list[index], sprite_batch_list[index].key_.order, true);
}

void SpriteBatch::ReleaseAll() {
  batches_in_use = 0;
  sprite_batch_list.clear();
  *quad_stream = {};
}

void SpriteBatch::AddTransformedSpriteToSurface(const Sprite& sprite) {
  const std::size_t first = static_cast<std::size_t>(sprite_count_) * Sprite::kCorners;
  // Both sides grow by four, so equality is enough: the third sprite has first = 8, which resizes
  // an array of 8 to 12 and leaves one of 40 from an earlier pass alone.
  if (first == vertices_.size()) vertices_.resize(first + Sprite::kCorners);
  QuadStream::Vertex* const vertices = &vertices_[first];
  ++sprite_count_;

  // Four lanes give the same corners as Vector arithmetic, and their box at little cost.
  const auto column = [&](int index) {
    Float4 lanes;
    std::memcpy(&lanes, sprite.sprite_matrix.grid[index], sizeof lanes);
    return lanes;
  };
  const Float4 across = column(0), up = column(1), centre = column(3);
  // In the quad's own axes these are (-1, -1), (-1, 1), (1, 1) and (1, -1), the order in which uvs
  // and colours are read below.
  const Float4 corners[] = {centre - (across + up), centre - (across - up), centre + (across + up),
                            centre + (across - up)};
  low_ = Min(low_, Min(Min(corners[0], corners[1]), Min(corners[2], corners[3])));
  high_ = Max(high_, Max(Max(corners[0], corners[1]), Max(corners[2], corners[3])));

  const float* const uvs = sprite.Quad().uvs0.data();
  const Color color = sprite.brush.color();
  for (int corner = 0; corner < Sprite::kCorners; ++corner) {
    const Float4& at = corners[corner];
    vertices[corner] = {{at[0], at[1], at[2]}, uvs[2 * corner], uvs[2 * corner + 1], color};
  }

  if (!(sprite.brush.fx & Fx::vertex_colors)) return;
  for (int corner = 0; corner < Sprite::kCorners; ++corner)
    vertices[corner].color = CornerColor(sprite.Quad(), corner, sprite.brush);
}

Vector SpriteBatch::SortPosition() const {
  return DrawnCentre({{low_[0], low_[1], low_[2]}, {high_[0], high_[1], high_[2]}});
}

void SpriteBatch::Render() {
  // The array may still hold quads of a fuller pass beyond sprite_count_, so the count limits what
  // is sent.
  const gl::Batch batch = quad_stream->Send(vertices_.data(), sprite_count_);
  Draw({batch, Matrix{}, Appearance::Of(brush_, key_.order), brush_, nullptr, Global::ambient_shader});
}

}  // namespace veltrim
