#pragma once

// Lists in insertion order whose members carry their own links. Joining and leaving take constant time and
// allocate nothing, and both are safe in the middle of a walk: a member that joins is still visited.
namespace veltrim {

namespace detail {

struct ListNode {
  ListNode* prev = this;
  ListNode* next = this;
};

/// The walks under way, which nest like the loops that run them.
struct ListWalk {
  static inline ListWalk* innermost = nullptr;

  const ListNode* at;
  ListWalk* outer;
};

}  // namespace detail

template <class T>
class StaticList;

/// One place in one list. It leaves the list when destroyed.
template <class T>
class ListLink : private detail::ListNode {
 public:
  ListLink() = default;
  ListLink(const ListLink&) = delete;
  ListLink& operator=(const ListLink&) = delete;
  ~ListLink() { Unlink(); }

  bool IsLinked() const { return next != this; }

  void Unlink() {
    if (!IsLinked()) return;
    for (detail::ListWalk* walk = detail::ListWalk::innermost; walk; walk = walk->outer) {
      if (walk->at == this) walk->at = prev;
    }
    prev->next = next;
    next->prev = prev;
    prev = next = this;
  }

 private:
  friend class StaticList<T>;

  T* member_ = nullptr;
};

/// A list with no destructor, for statics: its members may outlive the library's static objects.
template <class T>
class StaticList {
 public:
  struct End {};

  class Iterator : detail::ListWalk {
   public:
    explicit Iterator(const detail::ListNode& head) : ListWalk{head.next, innermost}, head_(head) {
      innermost = this;
    }
    Iterator(const Iterator&) = delete;
    ~Iterator() { innermost = outer; }

    T* operator*() const { return static_cast<const ListLink<T>*>(at)->member_; }
    void operator++() { at = at->next; }
    bool operator!=(End) const { return at != &head_; }

   private:
    const detail::ListNode& head_;
  };

  constexpr StaticList() = default;
  StaticList(const StaticList&) = delete;
  StaticList& operator=(const StaticList&) = delete;

  Iterator begin() const { return Iterator(head_); }
  End end() const { return {}; }
  bool empty() const { return head_.next == &head_; }

  // Each is null where there is no such member.
  T* front() const { return MemberAt(head_.next); }
  T* back() const { return MemberAt(head_.prev); }
  T* After(const ListLink<T>& link) const { return MemberAt(link.next); }
  T* Before(const ListLink<T>& link) const { return MemberAt(link.prev); }

  /// `link` is a field of `member`, and leaves the list that it was in.
  void PushBack(T* member, ListLink<T>& link) {
    link.Unlink();
    link.member_ = member;
    InsertAfter(head_.prev, link);
  }

  void Clear() {
    while (!empty()) static_cast<ListLink<T>*>(head_.next)->Unlink();
  }

  /// A stable insertion sort, for short lists that are mostly in order already.
  template <class Less>
  void Sort(Less less) {
    for (detail::ListNode* node = head_.next; node != &head_;) {
      auto& link = *static_cast<ListLink<T>*>(node);
      node = node->next;
      detail::ListNode* place = link.prev;
      while (place != &head_ && less(link.member_, MemberAt(place))) place = place->prev;
      link.Unlink();
      InsertAfter(place, link);
    }
  }

 private:
  T* MemberAt(const detail::ListNode* node) const {
    return node == &head_ ? nullptr : static_cast<const ListLink<T>*>(node)->member_;
  }

  static void InsertAfter(detail::ListNode* place, detail::ListNode& node) {
    node.prev = place;
    node.next = place->next;
    place->next->prev = &node;
    place->next = &node;
  }

  detail::ListNode head_;
};

/// A list that is a field of an object: its members leave when it is destroyed.
template <class T>
class List : public StaticList<T> {
 public:
  ~List() { this->Clear(); }
};

}  // namespace veltrim
