/*
 * Creates a randomly named folder under the system's temporary path and deletes it on destruction.
 */
#include "support/temp_folder.h"

#include <fstream>
#include <random>

TempFolder::TempFolder() {
  std::random_device random;
  do {
    // An existing folder makes create_directory return false, and another number is drawn; other
    // errors throw.
    folder_ = std::filesystem::temp_directory_path() / ("veltrim-" + std::to_string(random()));
  } while (!std::filesystem::create_directory(folder_));
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing from the destructor.
  std::filesystem::remove_all(folder_, ignored);
}

std::string TempFolder::Path(const std::string& name) const { return (folder_ / name).generic_string(); }

std::string TempFolder::Write(const std::string& name, std::string_view bytes) const {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  std::ofstream(Path(name), std::ios::binary) << bytes;
  return Path(name);
}
