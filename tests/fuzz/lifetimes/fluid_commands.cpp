#include "fuzz/lifetimes/command.h"

namespace lifetimes {
namespace {

constexpr int kMostSamples = 3;
constexpr auto Samples = Between<0, kMostSamples>;

float Ball(float x, float y, float z) { return 1 - (x * x + y * y + z * z); }
auto FieldFunction() { return Flag() ? Ball : nullptr; }

/// The samples end where the array does, so that the sanitizer sees an overrun.
void UseArray(Fluid* fluid, int width, int height, int depth) {
  static std::vector<float> samples(kMostSamples * kMostSamples * kMostSamples, 1);
  FluidArray(fluid, samples.data() + samples.size() - width * height * depth, width, height, depth);
}

/// The one way in which a fluid gets drawn: once, and for one camera.
void Photograph(Fluid* fluid, Camera* camera) {
  if (FluidGetUserdata(fluid)) return;
  FluidSetUserdata(fluid, fluid);
  ShowEntity(fluid);
  CameraToTex(Hold(AsCreated(CreateTexture(4, 4, 0))), camera, 0);
}

}  // namespace

Family FluidCommands() {
  return {
      COMMAND(kMarked<AsFluid, CreateFluid>),
      COMMAND(CreateBlob, AnyFluid, Number, AnyParent),
      COMMAND(CreateBlob, AnyFluid, Positive, AnyParent),
      COMMAND(FluidFunction, AnyFluid, FieldFunction),
      COMMAND(UseArray, AnyFluid, Samples, Samples, Samples),
      COMMAND(FluidThreshold, AnyFluid),
      COMMAND(Photograph, AnyFluid, AnyCamera),
  };
}

}  // namespace lifetimes
