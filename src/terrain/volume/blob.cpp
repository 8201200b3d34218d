/*
 * Gives an entity a charge and links it into a fluid's list, which the fluid reads whenever it
 * gathers its balls; creation and copying share Join for this.
 */
#include "terrain/volume/blob.h"

#include "core/scene/pivot.h"
#include "terrain/volume/fluid.h"

namespace veltrim {

Blob* Blob::CreateBlob(Fluid* fluid, float charge, Entity* parent) {
  Owned<Blob> blob = Create<Blob>("Blob", Pivot::OrRoot(parent));
  blob->charge = charge;
  // Equals |charge| times the square root of 3, so a charge of -2 gives about 3.46.
  blob->cull_radius = std::sqrt(3 * (charge * charge));
  blob->Join(fluid);
  return blob.release();
}

Entity* Blob::StartCopy() { return new Blob; }

void Blob::FinishCopy(Entity& source_entity, Entity* new_parent) {
  Entity::FinishCopy(source_entity, Pivot::OrRoot(new_parent));
  const Blob& source = static_cast<Blob&>(source_entity);
  charge = source.charge;
  Join(source.fluid.get());
}

void Blob::Join(Fluid* new_fluid) {
  fluid = new_fluid;
  if (new_fluid) new_fluid->blobs.PushBack(this, fluid_link_);
}

}  // namespace veltrim
