#pragma once

#include <sanitizer/asan_interface.h>
#include <veltrim.h>

#include <algorithm>
#include <vector>

// The live handles that are not entities.
namespace lifetimes {

/// Only for the handles that the library may end by itself, and straight after the command that may have. All
/// others are used for as long as veltrim.h promises them, so that one that ends too soon is a finding.
inline bool IsFreed(const void* handle) { return __asan_address_is_poisoned(handle); }

template <class Value, class Test>
void EraseIf(std::vector<Value>& values, Test test) {
  values.erase(std::remove_if(values.begin(), values.end(), test), values.end());
}

template <class Object>
void AddOnce(std::vector<Object*>& handles, Object* handle) {
  if (handle && std::find(handles.begin(), handles.end(), handle) == handles.end()) handles.push_back(handle);
}

template <class Object>
inline std::vector<Object*> held;

/// Takes a command's result into `held`.
template <class Object>
Object* Hold(Object* handle) {
  AddOnce(held<Object>, handle);
  return handle;
}

template <class Object>
void Forget(Object* handle) {
  EraseIf(held<Object>, [&](Object* each) { return each == handle; });
}

/// One of those that are held, or else a new one.
template <class Object>
Object* AnyHeld();

/// The same, for a command that frees it.
template <class Object>
Object* GivenUp() {
  Object* handle = AnyHeld<Object>();
  Forget(handle);
  return handle;
}

/// Marks a texture that ClearWorld leaves.
Texture* AsCreated(Texture* texture);
Material* AsMaterial(Material* material);
Material* AnyMaterial();
void ForgetLoadedTextures();

/// Marks an action that ends by itself.
Action* WithGoal(Action* action);
void ForgetEndedActions();

/// Takes the engine's entities to be gone already.
void FreeAllHandles();

}  // namespace lifetimes
