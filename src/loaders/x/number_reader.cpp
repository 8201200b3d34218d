/*
 * Walks through a template's text word by word. Between calls rest_ is empty or starts with a
 * word, and separators_ is the run just before it; the constructor sets this up and ReadWord
 * restores it, which AtEnd and Passed rely on.
 */
#include "loaders/x/number_reader.h"

#include <charconv>
#include <limits>

#include "loaders/x/text.h"

namespace veltrim::loadX {
namespace {

bool IsSeparator(char c) { return c == ';' || c == ',' || IsSpace(c); }

template <class Number>
Number Parse(std::string_view word, Number out_of_range) {
  // std::from_chars accepts no leading plus sign.
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  Number value = 0;
  const std::errc error = std::from_chars(word.data(), word.data() + word.size(), value).ec;
  // Without any digits `value` is still 0, and what follows a number is ignored: "12ab" reads as
  // 12.
  return error == std::errc::result_out_of_range ? out_of_range : value;
}

}  // namespace

NumberReader::NumberReader(std::string_view text) : rest_(text) { SkipSeparators(); }

int NumberReader::ReadInt() { return Parse(ReadWord(), std::numeric_limits<int>::max()); }

float NumberReader::ReadFloat() { return static_cast<float>(Parse(ReadWord(), 0.0)); }

bool NumberReader::ReadFloats(float* values, int count) {
  for (; count > 0 && !AtEnd(); --count) *values++ = ReadFloat();
  return count == 0;
}

NumberReader NumberReader::ReadList() {
  const std::string_view start = rest_;
  while (!AtEnd()) {
    ReadWord();
    // In "1;2;;,3;4;;;5" the comma after 2 lets the list go on, and it ends after 4.
    if (separators_.find(';') != separators_.rfind(';') && !Passed(',')) break;
  }
  return NumberReader(start.substr(0, start.size() - rest_.size()));
}

std::string_view NumberReader::ReadWord() {
  std::size_t length = 0;
  while (length < rest_.size() && !IsSeparator(rest_[length])) ++length;
  const std::string_view word = rest_.substr(0, length);
  rest_.remove_prefix(length);
  SkipSeparators();
  return word;
}

void NumberReader::SkipSeparators() {
  std::size_t length = 0;
  while (length < rest_.size() && IsSeparator(rest_[length])) ++length;
  separators_ = rest_.substr(0, length);
  rest_.remove_prefix(length);
}

}  // namespace veltrim::loadX
