#pragma once

#include <veltrim.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

inline constexpr int kWidth = 640, kHeight = 480;

/// A scene and one step of work in it. The constructor builds the scene in an empty world.
class Workload {
 public:
  virtual ~Workload() { ClearWorld(true, true); }

  /// Comes before each step, and is not timed.
  virtual void Prepare() {}
  virtual void Step() = 0;
  /// Throws unless the last step did its work.
  virtual void Check() {}
  /// How many triangles the last step should have drawn; 0 for a step that is not a frame.
  virtual int TrianglesDrawn() { return 0; }

  void Run(int steps) {
    while (steps-- > 0) {
      Prepare();
      Step();
    }
  }
};

using Maker = std::function<std::unique_ptr<Workload>()>;

template <class Kind, class... Arguments>
Maker MakerOf(Arguments... arguments) {
  return [=] { return std::make_unique<Kind>(arguments...); };
}

inline void Expect(const std::string& what, int count, int wanted) {
  if (count != wanted)
    throw std::runtime_error(std::to_string(count) + " " + what + ", not " + std::to_string(wanted));
}

}  // namespace bench
