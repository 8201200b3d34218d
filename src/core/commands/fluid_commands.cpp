/*
 * Creates fluids and the blobs that charge them, and passes on the settings that shape a fluid.
 */
#include "core/commands/command.h"
#include "terrain/volume/fluid.h"

Fluid* CreateFluid() { return Guarded(Fluid::CreateFluid); }

Blob* CreateBlob(Fluid* fluid, float charge, Entity* parent) {
  return Guarded([&] { return Blob::CreateBlob(fluid, charge, parent); });
}

void FluidFunction(Fluid* fluid, float (*function)(float, float, float)) { fluid->FluidFunction(function); }

// The pointer carries no length, so width, height and depth are the only account of the array's
// size.
void FluidArray(Fluid* fluid, float* array, int width, int height, int depth) {
  fluid->FluidArray(array, width, height, depth);
}

void FluidThreshold(Fluid* fluid, float threshold) { fluid->threshold = threshold; }

VELTRIM_USERDATA_COMMANDS(Fluid, Fluid)
VELTRIM_USERDATA_COMMANDS(Blob, Blob)
