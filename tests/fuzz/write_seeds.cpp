// usage: write_seeds FOLDER
//
// Writes the first inputs of each fuzz target into FOLDER/TARGET.
#include <filesystem>
#include <fstream>

#include "support/model_files/3ds_files.h"
#include "support/model_files/b3d_files.h"
#include "support/model_files/md2_files.h"
#include "support/model_files/x_files.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  using namespace model_files;
  const std::pair<const char*, std::string> seeds[] = {{"b3d", b3d::SkinnedModel(2, 8, 3)},
                                                       {"md2", md2::RipplingModel(4, 3)},
                                                       {"3ds", three_ds::SheetModel(2, 1, 2)},
                                                       {"x", x::SheetModel(2, 1, 2)}};
  for (const auto& [target, bytes] : seeds) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / target;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "seed", std::ios::binary) << bytes;
  }
}
