#pragma once

#include <string>
#include <type_traits>

namespace model_files {

/// The values one after another, as they lie in memory.
template <class... Values>
std::string Bytes(const Values&... values) {
  static_assert((std::is_trivially_copyable_v<Values> && ...));
  std::string bytes;
  (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  return bytes;
}

inline std::string CString(const std::string& text) { return text + '\0'; }

inline std::string Repeated(const std::string& bytes, int count) {
  std::string all;
  while (count-- > 0) all += bytes;
  return all;
}

}  // namespace model_files
