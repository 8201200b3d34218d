/*
 * Checks that List keeps its order and stays walkable while members leave, join or move. The links
 * sit inside the members, so destroying a member or a list has to unlink it. Each test builds
 * lists from letters with Add and compares the word that Word or a walk reads back.
 */
#include "core/base/list.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

namespace veltrim {
namespace {

/// Members are letters, so a list reads as a word.
class OrderedList : public testing::Test {
 protected:
  struct Member {
    char letter = 0;
    ListLink<Member> link;
  };

  // A letter used before finds the same Member in the map, so adding it again moves it instead of
  // making a second one. Map nodes stay at their address, which the links rely on.
  void Add(List<Member>& to, std::string_view letters) {
    for (char letter : letters) {
      Member& member = members[letter];
      member.letter = letter;
      to.PushBack(&member, member.link);
    }
  }

  static std::string Word(const List<Member>& of) {
    std::string word;
    for (const Member* member : of) word += member->letter;
    return word;
  }

  std::map<char, Member> members;
  List<Member> list;
};

TEST_F(OrderedList, AMemberLeavesWhenItOrTheListIsDestroyedOrItJoinsAnother) {
  Add(list, "abcde");
  members.erase('a');
  {
    List<Member> other;
    Add(other, "d");
    // b is still in the list, so it moves to the end and bce becomes ceb.
    Add(list, "b");
    EXPECT_EQ(Word(other), "d");
  }
  EXPECT_FALSE(members['d'].link.IsLinked());
  EXPECT_EQ(Word(list), "ceb");
  EXPECT_EQ(list.Before(list.back()->link), list.After(list.front()->link));
  EXPECT_EQ(list.After(list.back()->link), nullptr);
}

TEST_F(OrderedList, AWalkSkipsThoseThatLeaveAndReachesThoseThatJoin) {
  const struct {
    char at;
    std::string leave, join, visited;
  } cases[] = {{'a', "a", "", "abcd"},  {'b', "c", "", "abd"},   {'b', "bac", "", "abd"},
               {'b', "abcd", "", "ab"}, {'d', "", "e", "abcde"}, {'d', "d", "e", "abcde"}};
  for (const auto& [at, leave, join, expected] : cases) {
    members.clear();
    Add(list, "abcd");
    std::string visited;
    for (const Member* member : list) {
      visited += member->letter;
      if (member->letter != at) continue;
      // The walk may be standing on a member erased here, so the rest of the loop body must not
      // read `member` again.
      for (char letter : leave) members.erase(letter);
      Add(list, join);
    }
    EXPECT_EQ(visited, expected);
  }
}

TEST_F(OrderedList, AnInnerWalkMayRemoveTheMemberOfAnOuterOne) {
  Add(list, "abc");
  std::string visited;
  for (const Member* outer : list) {
    visited += outer->letter;
    for (const Member* inner : list) {
      // Compares with the letter saved in `visited`, since `outer` dangles once its member is
      // erased.
      if (inner->letter == visited.back()) members.erase(visited.back());
    }
  }
  EXPECT_EQ(visited, "abc");
  EXPECT_TRUE(list.empty());
}

TEST_F(OrderedList, SortingIsStable) {
  Add(list, "cBaCAb");
  list.Sort(
      [](const Member* a, const Member* b) { return std::tolower(a->letter) < std::tolower(b->letter); });
  EXPECT_EQ(Word(list), "aABbcC");
}

}  // namespace
}  // namespace veltrim
