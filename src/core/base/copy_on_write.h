#pragma once

namespace veltrim {

/// A value that its copies share until one of them is edited. Until the first edit it is T's default, which
/// takes no allocation and one pointer of room; so a part of an object that most objects never set can live
/// behind one. The count is not atomic: the library runs on one thread.
template <class T>
class CopyOnWrite {
 public:
  CopyOnWrite() = default;
  CopyOnWrite(const CopyOnWrite& other) : block_(other.block_) {
    if (block_) ++block_->other_holders;
  }
  CopyOnWrite& operator=(const CopyOnWrite& other) {
    if (other.block_) ++other.block_->other_holders;
    Release();
    block_ = other.block_;
    return *this;
  }
  ~CopyOnWrite() { Release(); }

  const T& operator*() const { return block_ ? block_->value : kDefault; }
  const T* operator->() const { return &**this; }
  /// Whether any edit has been made, here or in the value that this was copied from.
  bool IsSet() const { return block_ != nullptr; }

  /// Do not keep the reference across a copy.
  T& Edit() {
    if (!block_) {
      block_ = new Block{};
    } else if (block_->other_holders > 0) {
      Block* own = new Block{block_->value};
      Release();
      block_ = own;
    }
    return block_->value;
  }

 private:
  struct Block {
    T value;
    int other_holders = 0;
  };

  void Release() {
    if (block_ && block_->other_holders-- == 0) delete block_;
    block_ = nullptr;
  }

  static inline const T kDefault{};
  Block* block_ = nullptr;
};

}  // namespace veltrim
