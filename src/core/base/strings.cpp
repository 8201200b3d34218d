#include "core/base/strings.h"

#include <algorithm>

namespace veltrim {
namespace {
constexpr std::size_t kNotFound = std::string_view::npos;
}

std::string Left(std::string_view text, int count) { return std::string(text.substr(0, std::max(count, 0))); }

std::string Right(std::string_view text, unsigned count) {
  return count > text.size() ? "" : std::string(text.substr(text.size() - count));
}

std::string Mid(std::string_view text, int position, int count) {
  const std::size_t start = std::max(position, 1) - 1;
  return start > text.size() ? "" : std::string(text.substr(start, count > 0 ? count : kNotFound));
}

int Instr(std::string_view text, std::string_view wanted, int start) {
  if (wanted.empty()) return start + 1;
  const std::size_t found = text.find(wanted, start);
  return found == kNotFound ? 0 : static_cast<int>(found) + 1;
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == kNotFound ? "" : std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

int Len(std::string_view text) { return static_cast<int>(text.size()); }

std::string Chr(int code) { return std::string(1, static_cast<char>(code)); }

int Asc(std::string_view text) { return text.empty() ? 0 : static_cast<signed char>(text.front()); }

std::string Replace(std::string text, std::string_view wanted, std::string_view replacement) {
  if (wanted.empty()) return text;
  // Searching from the start again is sure to end only when the text cannot grow: it then gets shorter, or
  // moves one way through the alphabetical order.
  const bool rescan = replacement.size() <= wanted.size() && replacement != wanted;
  for (std::size_t at = text.find(wanted); at != kNotFound;) {
    text.replace(at, wanted.size(), replacement);
    at = text.find(wanted, rescan ? 0 : at + replacement.size());
  }
  return text;
}

std::string Split(std::string_view text, std::string_view separator, int field) {
  if (field <= 0 || separator.empty()) return "";
  if (text.substr(0, separator.size()) == separator) text.remove_prefix(separator.size());
  for (; field > 1; --field) {
    const std::size_t end = text.find(separator);
    if (end == kNotFound) return "";
    text.remove_prefix(end + separator.size());
  }
  return std::string(text.substr(0, text.find(separator)));
}

}  // namespace veltrim
