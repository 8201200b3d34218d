/*
 * Makes, loads and copies a heightmap, and hands its ground to drawing and collision. Drawing
 * takes two steps: UpdateTerrain lists the entity, and Render later triangulates it for the camera
 * in use. CollisionTree does the like for one sweep through TreeCheck. Changing a height does not
 * touch the normals, so UpdateNormals has to follow.
 */
#include "terrain/ground/terrain.h"

#include <algorithm>
#include <cmath>

#include "core/base/file.h"
#include "core/scene/camera.h"
#include "mesh/material/image.h"
#include "terrain/ground/collider_builder.h"
#include "terrain/ground/triangle_stream.h"

namespace veltrim {

Owned<Terrain> Terrain::New(int size, Entity* parent) {
  Owned<Terrain> terrain = Create<Terrain>("", parent);
  if (size < 1) return terrain;
  terrain->heights = HeightGrid(size);
  terrain->grid_normals.resize(terrain->heights.point_count());
  terrain->SetThresholds();
  return terrain;
}

void Terrain::SetThresholds() {
  // Size 128 splits down to depth 11; large grids stop at 19. Entries past that stay 0, and no
  // squared distance is below 0, so splitting ends within the array.
  const int deepest_split = std::min(grid_size() / 100 + 10, kMaxDepth - 1);
  for (int depth = 0; depth <= deepest_split; ++depth) {
    // The squared threshold halves with each depth: 1, 0.5, 0.25 for size 2048.
    const float side = grid_size() / 2048.f / std::sqrt(static_cast<float>(1 << depth));
    lod_thresholds[depth] = side * side;
  }
}

Terrain* Terrain::LoadTerrain(const std::string& file, Entity* parent) {
  constexpr int kSizeWithoutImage = 128;
  const Image image(File::ResourceFilePath(file), Image::kGrey);
  Owned<Terrain> terrain = New(image ? image.width() : kSizeWithoutImage, parent);

  // The grid's rows lie as far apart as the image's.
  const std::size_t width = image.width();
  // Rows past the square are ignored and missing ones become 0: an image of 128 x 64 fills rows 0
  // to 63.
  const std::size_t pixel_count = width * std::min(image.width(), image.height());
  terrain->heights.Fill([&](std::size_t at) { return at < pixel_count ? image.pixels()[at] / 255.f : 0; });
  terrain->UpdateNormals();
  return terrain.release();
}

Entity* Terrain::StartCopy() { return new Terrain; }

void Terrain::FinishCopy(Entity& source, Entity* new_parent) {
  Entity::FinishCopy(source, new_parent);
  CopyGroundFrom(static_cast<Terrain&>(source));
}

// The collision tree is left out, as the next sweep builds its own.
void Terrain::CopyGroundFrom(const Terrain& source) {
  brush = source.brush;
  shader = source.shader;
  heights = source.heights;
  vertical_scale = source.vertical_scale;
  lod_thresholds = source.lod_thresholds;
  grid_normals = source.grid_normals;
}

float Terrain::TerrainY(const Vector& point) const {
  // The grid lies in GL space, hence the flip; x picks the row and z the column.
  const Vector local = TFormPoint(point, nullptr, this).FlipZ();
  return GroundHeight({local.x, local.z});
}

void Terrain::UpdateNormals() {
  if (heights.empty()) return;
  const int size = grid_size();
  const float up = 2 * vertical_scale / size;
  std::fill(grid_normals.begin(), grid_normals.end(), Vector{0, up, 0});
  for (int x = 1; x < size; ++x) {
    for (int z = 1; z < size; ++z) {
      // Leans away from rising ground: heights 0.2 before and 0.6 after give -0.4. Border points
      // lack a neighbour and keep pointing straight up.
      grid_normals[heights.Index(x, z)] = {heights.At(x - 1, z) - heights.At(x + 1, z), up,
                                           heights.At(x, z - 1) - heights.At(x, z + 1)};
    }
  }
}

void Terrain::UpdateTerrain(Camera& eye_camera) {
  if (!heights.empty()) eye_camera.RenderListAdd(*this, brush.AsksForBlending());
}

void Terrain::Render() {
  TriangleStream stream(*Global::camera_in_use, *this);
  RecreateROAM(stream);
  stream.Draw(shader);
}

const MeshCollider* Terrain::CollisionTree(const CollisionInfo& info, const Transform& placement) {
  ColliderBuilder collider(info, placement);
  TreeCheck(collider);
  collider.Build(collision_tree);
  // Points at a member, so the terrain keeps ownership.
  return &collision_tree;
}

}  // namespace veltrim
