/*
 * Checks the string functions at their edges: counts past the end, empty texts, and positions that
 * start from zero in one place and from one in another. The tests are independent of each other
 * and compare plain results.
 */
#include "core/base/strings.h"

#include <gtest/gtest.h>

namespace veltrim {
namespace {

TEST(Strings, CutsStopAtTheEndsOfTheText) {
  EXPECT_EQ(Left("hello", 2), "he");
  EXPECT_EQ(Left("ab", 3), "ab");
  EXPECT_EQ(Left("ab", -1), "");
  EXPECT_EQ(Right("hello", 2), "lo");
  // Unlike Left, Right gives nothing when asked for more than there is.
  EXPECT_EQ(Right("ab", 3), "");
  // Mid counts positions from one but accepts 0 as the start, and a length of 0 means the rest of
  // the text.
  EXPECT_EQ(Mid("hello", 2, 0), "ello");
  EXPECT_EQ(Mid("hello", 0, 2), "he");
  EXPECT_EQ(Mid("hello", 4, 9), "lo");
  EXPECT_EQ(Mid("hello", 9, 1), "");
  EXPECT_EQ(Trim(" \ta b\n\t "), "a b\n");
  EXPECT_EQ(Trim(" \t "), "");
}

TEST(Strings, InstrStartsFromZeroButAnswersFromOne) {
  EXPECT_EQ(Instr("a.3ds", ".3ds", 0), 2);
  EXPECT_EQ(Instr("abab", "ab", 1), 3);
  EXPECT_EQ(Instr("abab", "x", 0), 0);
  EXPECT_EQ(Instr("abab", "", 2), 3);
}

TEST(Strings, SuffixesMatchInEitherCaseOfTheLettersOnly) {
  EXPECT_TRUE(EndsInAnyCase("FELS.3DS", ".3ds"));
  EXPECT_TRUE(EndsInAnyCase("Cube.x", ".X"));
  EXPECT_TRUE(EndsInAnyCase("", ""));
  EXPECT_FALSE(EndsInAnyCase("x", ".x"));
  EXPECT_FALSE(EndsInAnyCase("cube.y", ".x"));
  // These pairs differ by 0x20, just as the two cases of a letter do, so flipping that bit without
  // checking for a letter would match them.
  EXPECT_FALSE(EndsInAnyCase("a@[", "a`{"));
}

TEST(Strings, CharacterCodesAreSignedBytes) {
  // Chr keeps the low byte 0xE9, which is 233, or -23 as a signed byte.
  EXPECT_EQ(Asc(Chr(0x1E9)), -23);
  EXPECT_EQ(Asc(""), 0);
  EXPECT_EQ(Len(Chr(0)), 1);
}

TEST(Strings, ReplaceSearchesAgainFromTheStartUnlessThatWouldNeverEnd) {
  const std::string doubling(30, 'a');  // Each "a" doubles the "b"s that pass it.
  // The repeated search takes aabb through abab, baab and baba to bbaa. Where it would never end,
  // one pass is made instead, so aba becomes aabaa. With 30 letters to double it, the single b
  // would grow to 2^30, so that case gets one pass too.
  const struct {
    std::string text, wanted, replacement, result;
  } cases[] = {
      {"a-b-c", "-", ", ", "a, b, c"},
      {"a////b", "//", "/", "a/b"},
      {"aabb", "ab", "ba", "bbaa"},
      {"ababcc", "abc", "c", "cc"},
      {"aab", "ab", "bbb", "bbbbb"},
      {"aaaab", "ab", "bba", std::string(16, 'b') + "aaaa"},
      // Never ending, or not before the text is far too long.
      {"aba", "a", "aa", "aabaa"},
      {"aba", "a", "a", "aba"},
      {"ab", "", "x", "ab"},
      {"aab", "ab", "bbaa", "abbaa"},
      {doubling + "b", "ab", "bba", doubling.substr(1) + "bba"},
  };
  for (const auto& [text, wanted, replacement, result] : cases) {
    EXPECT_EQ(Replace(text, wanted, replacement), result) << text << ", " << wanted << ", " << replacement;
  }
}

TEST(Strings, SplitCountsFieldsFromOneAndSkipsALeadingSeparator) {
  EXPECT_EQ(Split("a,b,c", ",", 2), "b");
  // The two separators in a row enclose an empty second field, which makes c the third.
  EXPECT_EQ(Split("::a::::c", "::", 1), "a");
  EXPECT_EQ(Split("::a::::c", "::", 3), "c");
  EXPECT_EQ(Split("a,b,c", ",", 4), "");
  EXPECT_EQ(Split("a,b,c", ",", 0), "");
}

}  // namespace
}  // namespace veltrim
