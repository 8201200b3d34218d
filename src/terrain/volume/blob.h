#pragma once

#include "core/base/userdata.h"
#include "core/scene/entity.h"

namespace veltrim {

class Fluid;

/// A metaball of a fluid, centred on the entity's world position. Once the fluid is freed it does nothing.
class Blob : public Entity, public HasUserdata<Blob> {
 public:
  static Blob* CreateBlob(Fluid* fluid, float charge, Entity* parent);
  /// The copy joins the same fluid.
  Entity* StartCopy() override;
  void FinishCopy(Entity& source, Entity* new_parent) override;

  float charge = 0;
  WeakRef<Fluid> fluid;

 private:
  void Join(Fluid* new_fluid);

  ListLink<Blob> fluid_link_;
};

}  // namespace veltrim
