#pragma once

#include <cstdint>
#include <vector>

#include "core/base/immortal.h"

namespace veltrim {

/// The base of everything that a WeakRef can point at. Each target holds a slot of one table, and a
/// reference names the slot and its generation; so a free visits no reference, and a copy counts nothing.
class WeakTarget {
 public:
  WeakTarget() {
    if (first_free_ == kNoSlot) {
      slots_->emplace_back();
      slot_ = static_cast<std::uint32_t>(slots_->size() - 1);
    } else {
      slot_ = first_free_;
      first_free_ = (*slots_)[slot_].next_free;
    }
    (*slots_)[slot_].inverted_address = ~reinterpret_cast<std::uintptr_t>(this);
  }
  WeakTarget(const WeakTarget&) : WeakTarget() {}
  WeakTarget& operator=(const WeakTarget&) { return *this; }

 protected:
  ~WeakTarget() {
    ExpireWeakRefs();
    (*slots_)[slot_].next_free = first_free_;
    first_free_ = slot_;
  }

  void ExpireWeakRefs() { ++(*slots_)[slot_].generation; }

 private:
  template <class T>
  friend class WeakRef;

  struct Slot {
    std::uintptr_t inverted_address;  // Inverted, or leak checkers would take the table for an owner.
    std::uint32_t generation;
    std::uint32_t next_free;
  };

  static constexpr std::uint32_t kNoSlot = 0;
  static inline Immortal<std::vector<Slot>> slots_{std::size_t{1}};
  static inline std::uint32_t first_free_ = kNoSlot;

  std::uint32_t slot_;
};

/// A pointer that reads as null once its target is gone.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* target) {
    if (!target) return;
    slot_ = static_cast<const WeakTarget*>(target)->slot_;
    generation_ = (*WeakTarget::slots_)[slot_].generation;
  }

  T* get() const {
    if (slot_ == WeakTarget::kNoSlot) return nullptr;
    const WeakTarget::Slot& slot = (*WeakTarget::slots_)[slot_];
    if (slot.generation != generation_) return nullptr;
    return static_cast<T*>(reinterpret_cast<WeakTarget*>(~slot.inverted_address));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  /// Tells a target that has been freed from one that was never given.
  bool Expired() const { return slot_ != WeakTarget::kNoSlot && !get(); }

 private:
  std::uint32_t slot_ = WeakTarget::kNoSlot;
  std::uint32_t generation_ = 0;
};

}  // namespace veltrim
