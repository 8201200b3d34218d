#pragma once

namespace veltrim {

/// The host's pointer on an object of class `Owner`. A sprite has one as a Mesh and another as a Sprite.
/// It belongs to the object, not to its value: a copy starts with null, and assignment leaves it alone.
template <class Owner>
class HasUserdata {
 public:
  HasUserdata() = default;
  HasUserdata(const HasUserdata&) {}
  HasUserdata& operator=(const HasUserdata&) { return *this; }

  void SetUserdata(void* data) { userdata = data; }
  void* GetUserdata() const { return userdata; }

 private:
  void* userdata = nullptr;
};

}  // namespace veltrim
