#pragma once

#include <veltrim.h>

#include <functional>
#include <string>
#include <vector>

namespace host {

/// Steps come at this rate in the scene's time, however fast frames are drawn.
inline constexpr int kStepsPerSecond = 60;

struct Scene {
  /// The loop keeps its viewport on the whole screen. Null says that the scene could not be built.
  Camera* camera = nullptr;
  /// Runs before each UpdateWorld, with the seconds since the start. May be empty.
  std::function<void(float seconds)> step;
  /// Runs after the loop has set the viewport, at first and whenever that changes. May be empty.
  std::function<void()> resized = {};
};

struct Example {
  std::string name;
  /// What the usage line shows for the arguments that are not options, such as "MODEL". One word for each.
  std::vector<std::string> argument_names;
  /// Runs once, after Graphics3D, with those arguments.
  std::function<Scene(const std::vector<std::string>& arguments)> build;
  /// What it shows, in a sentence, for --help.
  std::string summary = {};
};

/// Shows the example in a window until Escape is pressed. Without a display it plays a short while, writes
/// the last frame as a PNG and prints the path. --help prints the options. Returns the exit status for main.
int Run(const Example& example, int argc, char** argv);

}  // namespace host
