/*
 * Cuts, searches, compares and replaces 8-bit text, treating each byte as one character.
 * Out-of-range counts and positions are mostly clamped or answered with an empty text or 0, before
 * they can reach a substr that would throw. Replace chooses between two helpers: one rescans what
 * its replacements bring about, the other passes over the text once.
 */
#include "core/base/strings.h"

#include <algorithm>
#include <optional>

namespace veltrim {
namespace {
constexpr std::size_t kNotFound = std::string_view::npos;

// Works on ASCII alone and ignores the locale, so bytes above 127 stay as they are.
char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// What replacing the first occurrence, again and again, leaves; none once the text has grown so long that
/// it is taken never to end: past what replacing each occurrence once could make, and 1 MiB more.
std::optional<std::string> ReplaceFirstUntilNone(std::string_view text, std::string_view wanted,
                                                 std::string_view replacement) {
  // A case that never ends is "abb" with "ab" replaced by "bbaa": it becomes "bbaab", then
  // "bbabbaa", which holds "abb" again.
  const std::size_t longest = (1 << 20) + text.size() * std::max(replacement.size(), wanted.size());
  // The search stands between the two: `ahead` holds the rest of the text back to front, so that both
  // change only at their ends.
  std::string behind, ahead(text.rbegin(), text.rend());
  // `wanted` must not be empty, or its size less 1 would wrap below; Replace sees to that.
  // `behind` never holds a whole occurrence.
  while (ahead.size() >= wanted.size()) {
    if (!std::equal(wanted.begin(), wanted.end(), ahead.rbegin())) {
      behind += ahead.back();
      ahead.pop_back();
      continue;
    }
    ahead.resize(ahead.size() - wanted.size());
    ahead.append(replacement.rbegin(), replacement.rend());
    if (behind.size() + ahead.size() > longest) return std::nullopt;
    // An occurrence that starts further back would lie in text that held none before.
    const std::size_t back = std::min(behind.size(), wanted.size() - 1);
    // Stepping back lets a match form across the join: removing "ab" from "aabb" leaves "a" behind
    // and "b" ahead, and with the "a" moved back the new "ab" is found. The copy must come before
    // the resize that drops it.
    ahead.append(behind.rbegin(), behind.rbegin() + back);
    behind.resize(behind.size() - back);
  }
  return behind.append(ahead.rbegin(), ahead.rend());
}

std::string ReplaceEachOnce(std::string text, std::string_view wanted, std::string_view replacement) {
  // The search goes on after the inserted text, so "aa" with "a" replaced by "ab" gives "abab" and
  // ends.
  for (std::size_t at = text.find(wanted); at != kNotFound; at = text.find(wanted, at + replacement.size()))
    text.replace(at, wanted.size(), replacement);
  return text;
}

}  // namespace

std::string Left(std::string_view text, int count) { return std::string(text.substr(0, std::max(count, 0))); }

// Unlike Left, a count that is too large does not give the whole text. A negative count turns into
// a huge unsigned one and gives an empty text too.
std::string Right(std::string_view text, unsigned count) {
  return count > text.size() ? "" : std::string(text.substr(text.size() - count));
}

std::string Mid(std::string_view text, int position, int count) {
  // Positions below 1 count as 1. Mid("abcde", 2, 3) starts at index 1 and gives "bcd".
  const std::size_t start = std::max(position, 1) - 1;
  return start > text.size() ? "" : std::string(text.substr(start, count > 0 ? count : kNotFound));
}

int Instr(std::string_view text, std::string_view wanted, int start) {
  if (wanted.empty()) return start + 1;
  // As `start` counts from 0 and the result from 1, passing the last result as `start` looks on
  // from one past that match: in "banana", "an" is found at 2, then at 4.
  const std::size_t found = text.find(wanted, start);
  return found == kNotFound ? 0 : static_cast<int>(found) + 1;
}

bool EqualsInAnyCase(std::string_view text, std::string_view other) {
  return std::equal(text.begin(), text.end(), other.begin(), other.end(),
                    [](char a, char b) { return LowerCase(a) == LowerCase(b); });
}

bool EndsInAnyCase(std::string_view text, std::string_view suffix) {
  // The sizes are compared first because the subtraction would wrap for a longer suffix.
  return suffix.size() <= text.size() && EqualsInAnyCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == kNotFound ? "" : std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

int Len(std::string_view text) { return static_cast<int>(text.size()); }

std::string Chr(int code) { return std::string(1, static_cast<char>(code)); }

// A byte of 200 gives -56 whether or not plain char is signed.
int Asc(std::string_view text) { return text.empty() ? 0 : static_cast<signed char>(text.front()); }

std::string Replace(std::string text, std::string_view wanted, std::string_view replacement) {
  if (wanted.empty()) return text;
  if (replacement.find(wanted) == kNotFound) {
    // The text is not moved here, since the fallback starts again from the original.
    if (std::optional<std::string> rescanned = ReplaceFirstUntilNone(text, wanted, replacement))
      return *rescanned;
  }
  return ReplaceEachOnce(std::move(text), wanted, replacement);
}

std::string Split(std::string_view text, std::string_view separator, int field) {
  if (field <= 0 || separator.empty()) return "";
  // One leading separator is skipped, so field 1 of ",a,b" is "a" and not an empty text.
  if (text.substr(0, separator.size()) == separator) text.remove_prefix(separator.size());
  // Each round drops one field with its separator; running out of separators means the field does
  // not exist.
  for (; field > 1; --field) {
    const std::size_t end = text.find(separator);
    if (end == kNotFound) return "";
    text.remove_prefix(end + separator.size());
  }
  return std::string(text.substr(0, text.find(separator)));
}

}  // namespace veltrim
