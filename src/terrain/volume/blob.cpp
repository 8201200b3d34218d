#include "terrain/volume/blob.h"

#include "core/scene/pivot.h"
#include "terrain/volume/fluid.h"

namespace veltrim {

Blob* Blob::CreateBlob(Fluid* fluid, float charge, Entity* parent) {
  Owned<Blob> blob = Create<Blob>("Blob", Pivot::OrRoot(parent));
  blob->charge = charge;
  blob->cull_radius = std::sqrt(3 * (charge * charge));
  blob->Join(fluid);
  return blob.release();
}

Entity* Blob::CopyEntity(Entity* new_parent) {
  Owned<Blob> copy = CopyAs<Blob>(Pivot::OrRoot(new_parent));
  copy->charge = charge;
  copy->Join(fluid.get());
  return copy.release();
}

void Blob::Join(Fluid* new_fluid) {
  fluid = new_fluid;
  if (new_fluid) new_fluid->blobs.PushBack(this, fluid_link_);
}

}  // namespace veltrim
