/*
 * Changes how an entity is drawn, by single properties or by a whole brush. The property setters
 * pass `recursive` on to the entity and run without Guarded, which only the two brush commands
 * use.
 */
#include "core/commands/command.h"
#include "core/scene/entity.h"

void EntityColor(Entity* ent, float red, float green, float blue, int recursive) {
  ent->EntityColor(red, green, blue, recursive);
}

void EntityColor2(Entity* ent, float red, float green, float blue, float alpha, int recursive) {
  // The extra alpha argument selects another overload of Entity::EntityColor than the command
  // above does.
  ent->EntityColor(red, green, blue, alpha, recursive);
}

void EntityRed(Entity* ent, float red, int recursive) { ent->EntityRed(red, recursive); }

void EntityGreen(Entity* ent, float green, int recursive) { ent->EntityGreen(green, recursive); }

void EntityBlue(Entity* ent, float blue, int recursive) { ent->EntityBlue(blue, recursive); }

void EntityAlpha(Entity* ent, float alpha, int recursive) { ent->EntityAlpha(alpha, recursive); }

void EntityShininess(Entity* ent, float shininess, int recursive) {
  ent->EntityShininess(shininess, recursive);
}

void EntityBlend(Entity* ent, int blend, int recursive) { ent->EntityBlend(blend, recursive); }

void EntityFX(Entity* ent, int fx, int recursive) { ent->EntityFX(fx, recursive); }

void EntityTexture(Entity* ent, Texture* tex, int frame, int index, int recursive) {
  ent->EntityTexture(tex, frame, index, recursive);
}

void PaintEntity(Entity* ent, Brush* brush) {
  // The brush is dereferenced here, so it must not be null: Guarded catches standard exceptions,
  // not a bad pointer.
  Guarded([&] { ent->PaintEntity(*brush); });
}

Brush* GetEntityBrush(Entity* ent) {
  // The result can be null after a standard exception, so check it before use.
  return Guarded([&] { return ent->GetEntityBrush(); });
}

void EntityOrder(Entity* ent, int order, int recursive) { ent->EntityOrder(order, recursive); }
