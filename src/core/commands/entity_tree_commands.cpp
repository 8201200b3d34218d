/*
 * Builds and walks the entity tree for the host. Creating, copying and naming go through Guarded,
 * while lookups, visibility, re-parenting and freeing call the entity directly.
 */
#include "core/commands/command.h"
#include "core/scene/entity.h"
#include "core/scene/pivot.h"

Pivot* CreatePivot(Entity* parent) {
  return Guarded([&] { return Pivot::CreatePivot(parent); });
}

// The copy is made by the source entity itself, so ent must not be null; parent is handed on as
// given.
Entity* CopyEntity(Entity* ent, Entity* parent) {
  return Guarded([&] { return ent->CopyEntity(parent); });
}

void FreeEntity(Entity* ent) { ent->FreeEntity(); }

Entity* GetParentEntity(Entity* ent) { return ent->GetParent(); }

int CountChildren(Entity* ent) { return ent->CountChildren(); }

Entity* GetChild(Entity* ent, int index) { return ent->GetChild(index); }

Entity* FindChild(Entity* ent, const char* name) { return ent->FindChild(name); }

void NameEntity(Entity* ent, const char* name) {
  Guarded([&] { ent->NameEntity(name); });
}

const char* EntityName(Entity* ent) { return ent->EntityName(); }

const char* EntityClass(Entity* ent) { return ent->EntityClass(); }

// Hiding also matters for cameras: the frame code skips a hidden camera when it draws the view and
// its shadows.
void HideEntity(Entity* ent) { ent->HideEntity(); }

void ShowEntity(Entity* ent) { ent->ShowEntity(); }

int EntityHidden(Entity* ent) { return ent->Hidden(); }

void EntityParent(Entity* ent, Entity* parent, int global) { ent->EntityParent(parent, global); }

VELTRIM_USERDATA_COMMANDS(Pivot, Pivot)
