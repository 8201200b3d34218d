#pragma once

#include <string>
#include <string_view>

// Helpers for 8-bit text. Positions count from 1 unless said otherwise.
namespace veltrim {

std::string Left(std::string_view text, int count);
/// Empty when the text is shorter than `count`.
std::string Right(std::string_view text, unsigned count);
/// A count of 0 or less means the rest of the text.
std::string Mid(std::string_view text, int position, int count = 0);
/// 0 when not found. `start` counts from 0.
int Instr(std::string_view text, std::string_view wanted, int start = 0);
/// Letters A to Z match a to z; other characters match only themselves.
bool EqualsInAnyCase(std::string_view text, std::string_view other);
/// Whether the text ends in `suffix`, in either case, as names of files are written with either.
bool EndsInAnyCase(std::string_view text, std::string_view suffix);
/// Removes blanks and tabs from both ends.
std::string Trim(std::string_view text);
int Len(std::string_view text);
std::string Chr(int code);
/// The first character as a signed value; 0 for an empty text.
int Asc(std::string_view text);
/// Replaces the first occurrence until there is none, so those that a replacement brings about go too. Where
/// that would never end, each occurrence in the text as given is replaced once: when `replacement` holds
/// `wanted`, and when the text outgrows 1 MiB more than replacing each occurrence once could make it. An
/// empty `wanted` leaves the text as it is.
std::string Replace(std::string text, std::string_view wanted, std::string_view replacement);
/// Empty for a field that does not exist.
std::string Split(std::string_view text, std::string_view separator, int field);

}  // namespace veltrim
