/*
 * Sets up collisions and reports their results. The rules between entity types belong to Global
 * and are shared by the whole program, whereas type, shape and recorded hits belong to each
 * entity. A host reads the hits by index, with CountCollisions giving their number.
 */
#include "core/commands/command.h"
#include "core/scene/global.h"
#include "mesh/model/mesh.h"

void Collisions(int src_type, int dest_type, int method, int response) {
  // Returns nothing, so the host is not told when a standard exception keeps the rule from being
  // added.
  Guarded([&] { Global::Collisions(src_type, dest_type, method, response); });
}

void ClearCollisions(void) { Global::ClearCollisions(); }

void EntityType(Entity* ent, int type, int recursive) { ent->EntityType(type, recursive); }

int GetEntityType(Entity* ent) { return ent->GetEntityType(); }

void EntityRadius(Entity* ent, float radius_x, float radius_y) { ent->EntityRadius(radius_x, radius_y); }

void EntityBox(Entity* ent, float x, float y, float z, float width, float height, float depth) {
  // The six numbers become two vectors: x, y, z first, then width, height, depth.
  ent->EntityBox({x, y, z}, {width, height, depth});
}

void ResetEntity(Entity* ent) { ent->ResetEntity(); }

int CountCollisions(Entity* ent) { return ent->CountCollisions(); }

// The index goes on to the entity unchanged, here and in the other queries for a single hit.
float CollisionX(Entity* ent, int index) { return ent->CollisionX(index); }
float CollisionY(Entity* ent, int index) { return ent->CollisionY(index); }
float CollisionZ(Entity* ent, int index) { return ent->CollisionZ(index); }

float CollisionNX(Entity* ent, int index) { return ent->CollisionNX(index); }
float CollisionNY(Entity* ent, int index) { return ent->CollisionNY(index); }
float CollisionNZ(Entity* ent, int index) { return ent->CollisionNZ(index); }

float CollisionTime(Entity* ent, int index) { return ent->CollisionTime(index); }

Entity* CollisionEntity(Entity* ent, int index) { return ent->CollisionEntity(index); }

Surface* CollisionSurface(Entity* ent, int index) { return ent->CollisionSurface(index); }

int CollisionTriangle(Entity* ent, int index) { return ent->CollisionTriangle(index); }

Entity* EntityCollided(Entity* ent, int type) { return ent->EntityCollided(type); }

int MeshesIntersect(Mesh* mesh, Mesh* other) {
  // A standard exception also gives 0, so 0 alone does not prove that the test was completed.
  return Guarded([&] { return mesh->MeshesIntersect(other); });
}
