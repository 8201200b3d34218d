#pragma once

#include <string>
#include <string_view>

// The text of a .x file. Nothing here depends on the host's locale.
namespace veltrim::loadX {

/// Blanks, tabs, line ends and the other control characters.
inline bool IsSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }
std::string_view TrimSpaces(std::string_view text);

/// What follows the 16 bytes of the file's header, from the first token on and with comments made blank.
std::string CleanText(std::string_view after_header);

/// Without the characters 0 to 31.
std::string WithoutControlCharacters(std::string_view text);
/// For a text that starts just inside a block: where the brace that closes it is, or npos.
std::size_t FindClosingBrace(std::string_view text);
/// Where the first ASCII letter is, or npos.
std::size_t FindLetter(std::string_view text);

}  // namespace veltrim::loadX
