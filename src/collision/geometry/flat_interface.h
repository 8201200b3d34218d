/*
 * Lets a caller that handles only pointers and plain numbers build meshes, sweep against them and
 * read the results one number at a time. Triangles and vertices are gathered in a MeshInfo, from
 * which a tree is built. For a move, the destinations go through C_CollisionDetect with the same
 * Collision, and a hit goes to C_CollisionResponse; this repeats while the response returns 1, and
 * C_CollisionFinal ends it. Results travel through one set of shared variables, so they have to be
 * read before a later call overwrites them.
 */
#pragma once

// The collision types behind plain functions. What a function creates belongs to its caller, who frees it
// with the matching delete function. The engine itself uses the types directly.

#include "collision/geometry/collision_info.h"
#include "collision/geometry/mesh_collider.h"

namespace veltrim {

inline Vector* C_CreateVecObject(float x, float y, float z) { return new Vector{x, y, z}; }
inline void C_UpdateVecObject(Vector* v, float x, float y, float z) { *v = {x, y, z}; }
inline float C_VecX(const Vector* v) { return v->x; }
inline float C_VecY(const Vector* v) { return v->y; }
inline float C_VecZ(const Vector* v) { return v->z; }
inline void C_DeleteVecObject(Vector* v) { delete v; }

inline Line* C_CreateLineObject(float ox, float oy, float oz, float dx, float dy, float dz) {
  return new Line{{ox, oy, oz}, {dx, dy, dz}};
}
inline void C_UpdateLineObject(Line* line, float ox, float oy, float oz, float dx, float dy, float dz) {
  *line = {{ox, oy, oz}, {dx, dy, dz}};
}
inline void C_DeleteLineObject(Line* line) { delete line; }

inline MMatrix* C_CreateMatrixObject(const Vector* i, const Vector* j, const Vector* k) {
  return new MMatrix{*i, *j, *k};
}
inline void C_UpdateMatrixObject(MMatrix* m, const Vector* i, const Vector* j, const Vector* k) {
  *m = {*i, *j, *k};
}
inline void C_DeleteMatrixObject(MMatrix* m) { delete m; }

inline Transform* C_CreateTFormObject(const MMatrix* basis, const Vector* pos) {
  return new Transform{*basis, *pos};
}
inline void C_UpdateTFormObject(Transform* t, const MMatrix* basis, const Vector* pos) {
  *t = {*basis, *pos};
}
inline void C_DeleteTFormObject(Transform* t) { delete t; }

// For a tree, the time already in the object is the latest that a hit may have. Passing one object
// to several trees thus keeps the nearest hit: after one at 0.4, another at 0.6 is turned down.
inline Collision* C_CreateCollisionObject() { return new Collision; }
inline void C_DeleteCollisionObject(Collision* col) { delete col; }

inline MeshInfo* C_NewMeshInfo() { return new MeshInfo; }
// A vertex is numbered by its place in the order of adding, from 0. The last argument is ignored.
inline void C_AddVertex(MeshInfo* info, float x, float y, float z, int) { info->verts.push_back({x, y, z}); }
// Corners may be named before their vertices are added, but the vertices must be there when the
// tree is built, as the numbers are not checked.
inline void C_AddTriangle(MeshInfo* info, int index, int a, int b, int c, int surface) {
  info->tris.push_back({surface, {a, b, c}, index});
}
/// The corners number the vertices of the whole `info`, not of this surface.
void C_AddSurface(MeshInfo* info, int triangle_count, int vertex_count, const int* corners,
                  const float* positions, int surface);
inline void C_DeleteMeshInfo(MeshInfo* info) { delete info; }

// The tree keeps its own triangles and labels, so the mesh info can be deleted afterwards.
inline MeshCollider* C_CreateColTree(const MeshInfo* info) { return new MeshCollider(*info); }
inline void C_DeleteColTree(MeshCollider* tree) { delete tree; }

inline CollisionInfo* C_CreateCollisionInfoObject(const Vector* target, const Vector* start,
                                                  const Vector* radii) {
  return new CollisionInfo(*target, *start, *radii);
}
// The values stay until they are set again, so a sphere or box destination needs its own set
// before it is tested.
void C_UpdateCollisionInfoObject(CollisionInfo* info, float dest_radius, float min_x, float min_y,
                                 float min_z, float max_x, float max_y, float max_z);
/// Aims anew without scaling y.
void C_UpdateCollisionInfoObject2(CollisionInfo* info, const Vector* target, const Vector* start,
                                  const Vector*);
inline void C_DeleteCollisionInfoObject(CollisionInfo* info) { delete info; }

// These four leave their results for the getters below.
int C_CollisionDetect(CollisionInfo* info, Collision* col, const Transform* placement,
                      const MeshCollider* tree, int method);
// Sets only the contact point, and returns 1 when the move goes on with a new sweep.
int C_CollisionResponse(CollisionInfo* info, Collision* col, int response);
/// 0, and no new position, when the move hit nothing.
int C_CollisionFinal(CollisionInfo* info);
int C_Pick(CollisionInfo* info, const Line* line, float radius, Collision* col, const Transform* placement,
           const MeshCollider* tree, int method);

// Being inline, these are one set for the whole program. C_CollisionDetect does not set
// col_coords; C_CollisionResponse and C_Pick do.
inline Vector col_coords, col_normal, col_pos;
inline float col_time = 0;
inline int col_surface = 0, col_index = 0;

inline float C_CollisionPosX() { return col_pos.x; }
inline float C_CollisionPosY() { return col_pos.y; }
inline float C_CollisionPosZ() { return col_pos.z; }
inline float C_CollisionX() { return col_coords.x; }
inline float C_CollisionY() { return col_coords.y; }
inline float C_CollisionZ() { return col_coords.z; }
inline float C_CollisionNX() { return col_normal.x; }
inline float C_CollisionNY() { return col_normal.y; }
inline float C_CollisionNZ() { return col_normal.z; }
inline float C_CollisionTime() { return col_time; }
inline int C_CollisionSurface() { return col_surface; }
// Counts within one surface, so it identifies a triangle only together with C_CollisionSurface.
inline int C_CollisionTriangle() { return col_index; }

}  // namespace veltrim
