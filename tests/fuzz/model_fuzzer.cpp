// Loads each input as a model file that ends in MODEL_SUFFIX.
#include <veltrim.h>

#include <cstdint>
#include <cstdlib>

#include "headless_context.h"
#include "support/temp_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  constexpr int kScreenSize = 16;
  if (!host::OpenHeadlessContext(kScreenSize, kScreenSize)) std::abort();
  Graphics3D(kScreenSize, kScreenSize);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TempFolder folder;
  const std::string file = folder.Write("model" MODEL_SUFFIX, {reinterpret_cast<const char*>(data), size});
  for (const auto load : {LoadMesh, LoadAnimMesh}) {
    load(file.c_str(), nullptr);
    ClearWorld(1, 1);
  }
  return 0;
}
