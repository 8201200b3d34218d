#pragma once

#include <string_view>

namespace veltrim::loadX {

/// Reads the numbers of a template's data. Exporters disagree about commas and semicolons, so any run of
/// them and of spaces separates two numbers. A word that is no number reads as 0, as does the end.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text);

  bool AtEnd() const { return rest_.empty(); }
  /// One that does not fit reads as the largest int.
  int ReadInt();
  float ReadFloat();
  /// Fills `values` as far as the numbers go, and says whether they went all the way.
  bool ReadFloats(float* values, int count);

  /// Whether that character came between the last number and the next.
  bool Passed(char separator) const { return separators_.find(separator) != std::string_view::npos; }

  /// Splits off the numbers up to the end of a list: two semicolons, with no comma to follow.
  NumberReader ReadList();

 private:
  std::string_view ReadWord();
  void SkipSeparators();

  std::string_view rest_;
  std::string_view separators_;
};

}  // namespace veltrim::loadX
