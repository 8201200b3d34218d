/*
 * Cleans the text of a .x file and offers small searches on it. CleanText drops what precedes the
 * first token and then blanks out comments, so that a brace or semicolon inside a comment reaches
 * neither the search for a closing brace nor the number reader.
 */
#include "loaders/x/text.h"

#include <algorithm>

namespace veltrim::loadX {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EndsLine(char c) { return c == '\r' || c == '\n'; }

std::size_t EndOfLine(std::string_view text, std::size_t at) {
  while (at < text.size() && !EndsLine(text[at])) ++at;
  return at;
}

// Before the first token a single slash or number sign is enough to skip a line. Bytes from 128 up
// are negative as signed chars and are skipped like blanks, a byte order mark among them.
std::size_t FirstToken(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '/' || text[at] == '#') {
      at = EndOfLine(text, at);
    } else if (static_cast<signed char>(text[at]) <= ' ') {
      ++at;
    } else {
      break;
    }
  }
  return at;
}

/// A number sign is also part of names like "Material #25" and of numbers like "1.#INF00".
bool StartsComment(std::string_view text, std::size_t at) {
  if (text[at] == '/') return text.substr(at, 2) == "//";
  if (text[at] != '#') return false;
  while (at > 0 && IsSpace(text[at - 1]) && !EndsLine(text[at - 1])) --at;
  return at == 0 || std::string_view("\r\n;,{}").find(text[at - 1]) != kNotFound;
}

void BlankOutComments(std::string& text) {
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '"' || EndsLine(text[at])) {
      // A line end closes a quote that was left open, so one missing quote cannot hide the
      // comments on later lines.
      quoted = text[at] == '"' && !quoted;
    } else if (!quoted && StartsComment(text, at)) {
      // Blanks instead of removal keep the text's length, so `at` stays valid.
      std::fill(text.begin() + at, text.begin() + EndOfLine(text, at), ' ');
    }
  }
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string CleanText(std::string_view after_header) {
  std::string text(after_header.substr(FirstToken(after_header)));
  BlankOutComments(text);
  return text;
}

std::string WithoutControlCharacters(std::string_view text) {
  std::string printable;
  for (const char c : text) {
    // IsSpace covers the blank too, which a file name may contain, so it is let through first.
    if (c == ' ' || !IsSpace(c)) printable += c;
  }
  return printable;
}

std::size_t FindClosingBrace(std::string_view text) {
  // The depth starts at 1 for the block that is already open: "a{b}c}" gives 5.
  for (std::size_t at = 0, depth = 1; at < text.size(); ++at) {
    if (text[at] == '{') ++depth;
    if (text[at] == '}' && --depth == 0) return at;
  }
  return kNotFound;
}

std::size_t FindLetter(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (IsLetter(text[at])) return at;
  }
  return kNotFound;
}

}  // namespace veltrim::loadX
