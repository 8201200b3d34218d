#pragma once

#include <veltrim.h>

#include <functional>
#include <iostream>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "fuzz/lifetimes/entities.h"
#include "fuzz/lifetimes/handles.h"
#include "fuzz/lifetimes/input.h"

/// A row of a family's table: a function, then the functions that choose its first arguments. The other
/// arguments are chosen by their type, as in Any.
#define COMMAND(...) ::lifetimes::MakeCommand(#__VA_ARGS__, __VA_ARGS__)

namespace lifetimes {

struct Command {
  const char* name;
  std::function<void()> play;
};
using Family = std::vector<Command>;

Family FrameCommands(), WorldCommands();
Family TreeCommands(), MovementCommands(), ViewCommands();
Family MeshCommands(), SurfaceCommands(), AnimationCommands();
Family PaintCommands(), TextureCommands(), ShaderCommands();
Family ActionCommands(), CollisionCommands();
Family EffectCommands(), PostEffectCommands();
Family GroundCommands(), SpriteCommands(), FluidCommands();

/// Plays the input's next command, if it has one.
void PlayCommand();
[[noreturn]] void Fail(const char* why);
/// Whether each command is printed before it is played.
extern const bool tracing;

Surface* AnySurface();

template <class Value>
Value Any() {
  if constexpr (std::is_same_v<Value, int>) {
    return Integer();
  } else if constexpr (std::is_same_v<Value, float>) {
    return Number();
  } else if constexpr (std::is_same_v<Value, Entity*>) {
    return AnyEntity();
  } else if constexpr (std::is_same_v<Value, Surface*>) {
    return AnySurface();
  } else {
    return AnyHeld<std::remove_pointer_t<Value>>();
  }
}

template <auto kChoose>
auto OrNull() {
  return Below(4) == 3 ? nullptr : kChoose();
}

template <auto kValue>
auto Always() {
  return kValue;
}

/// A handle that a command gives must be alive, so each is used at once.
template <class Result>
void Receive(Result result) {
  if constexpr (std::is_same_v<Result, Entity*>) {
    if (result) CountChildren(result);
  } else if constexpr (std::is_same_v<Result, Surface*>) {
    if (result) CountVertices(result);
  } else if constexpr (std::is_class_v<std::remove_pointer_t<Result>>) {
    Hold(result);
  }
}

template <class Value, std::size_t kPlace, class Choosers>
Value Argument(const Choosers& choosers) {
  if constexpr (kPlace < std::tuple_size_v<Choosers>) {
    return std::get<kPlace>(choosers)();
  } else {
    return Any<Value>();
  }
}

template <class Result, class... Values, class Choosers, std::size_t... kPlaces>
void Call(const char* name, Result (*function)(Values...), [[maybe_unused]] const Choosers& choosers,
          std::index_sequence<kPlaces...>) {
  // Braces, so that the arguments take their bytes from left to right.
  const std::tuple<Values...> arguments{Argument<Values, kPlaces>(choosers)...};
  if (tracing) {
    std::cerr << name << ':';
    ((std::cerr << ' ' << std::get<kPlaces>(arguments)), ...);
    std::cerr << '\n';
  }
  if constexpr (std::is_void_v<Result>) {
    std::apply(function, arguments);
  } else {
    Receive(std::apply(function, arguments));
  }
}

template <class Result, class... Values, class... Choosers>
Command MakeCommand(const char* name, Result (*function)(Values...), Choosers... choosers) {
  return {name, [=] { Call(name, function, std::tuple(choosers...), std::index_sequence_for<Values...>()); }};
}

/// `kFunction` with `kMark` applied to its result.
template <auto kMark, auto kFunction>
inline constexpr auto kMarked = nullptr;

template <auto kMark, class Result, class... Values, Result (*kFunction)(Values...)>
inline constexpr auto kMarked<kMark, kFunction> = +[](Values... values) {
  return kMark(kFunction(values...));
};

}  // namespace lifetimes
