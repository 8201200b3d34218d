/*
 * Forwards plain calls to CollisionInfo and hitTest, and copies what they find into the shared
 * col_ variables. A detect, pick or final call that returns 0 leaves those variables as they were,
 * so the return value tells whether they are fresh.
 */
#include "collision/geometry/flat_interface.h"

namespace veltrim {
namespace {

void Publish(const Collision& col) {
  col_normal = col.normal;
  col_time = col.time;
  col_surface = col.surface;
  col_index = col.index;
}

}  // namespace

void C_AddSurface(MeshInfo* info, int triangle_count, int vertex_count, const int* corners,
                  const float* positions, int surface) {
  // Triangles are numbered from 0 within this surface, while vertices join one common list: after
  // 4 earlier vertices, this surface's first vertex is corner 4.
  for (int i = 0; i < triangle_count; ++i, corners += 3)
    C_AddTriangle(info, i, corners[0], corners[1], corners[2], surface);
  for (int i = 0; i < vertex_count; ++i, positions += 3) info->verts.push_back(Vector::At(positions));
}

void C_UpdateCollisionInfoObject(CollisionInfo* info, float dest_radius, float min_x, float min_y,
                                 float min_z, float max_x, float max_y, float max_z) {
  info->dest_radius = dest_radius;
  info->dest_box = {{min_x, min_y, min_z}, {max_x, max_y, max_z}};
}

void C_UpdateCollisionInfoObject2(CollisionInfo* info, const Vector* target, const Vector* start,
                                  const Vector*) {
  info->Aim(*target, *start);
  info->start_pos_unscaled = *start;
}

int C_CollisionDetect(CollisionInfo* info, Collision* col, const Transform* placement,
                      const MeshCollider* tree, int method) {
  if (!info->Detect(col, *placement, tree, method)) return 0;
  Publish(*col);
  return 1;
}

int C_CollisionResponse(CollisionInfo* info, Collision* col, int response) {
  // Has to come before Respond, which may start a new sweep and so replace the line that
  // ContactPoint reads.
  col_coords = info->ContactPoint(*col);
  return info->Respond(*col, response);
}

int C_CollisionFinal(CollisionInfo* info) {
  if (info->hits == 0) return 0;
  col_pos = info->FinalPosition();
  return 1;
}

int C_Pick(CollisionInfo* info, const Line* line, float radius, Collision* col, const Transform* placement,
           const MeshCollider* tree, int method) {
  if (!hitTest(*line, radius, *placement, tree, method, col, *info)) return 0;
  Publish(*col);
  // Steps from the sphere's centre to its skin: centre (0, 5, 0), normal (0, 1, 0) and radius 2
  // give (0, 3, 0).
  col_coords = line->At(col->time) - col->normal * radius;
  return 1;
}

}  // namespace veltrim
