/*
 * Turns the command line into Options and runs a C++ example with them, in a window if one opens
 * and off screen otherwise. Run ties the steps together, while the C examples call ParseOptions
 * and the two printing functions themselves. A null result from ParseOptions stands for wrong
 * usage, and help is a valid result that the caller must look at first.
 */
#include "frame_loop.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

#include "loop_backends.h"

namespace host {
namespace {

/// The whole text as a number from `lowest` to `highest`, in decimal digits with a minus sign where it is
/// negative; null for anything else, such as "1e3", "2x", "3.7", "+4", " 4" or a number past the range.
std::optional<int> ParseWholeNumber(const std::string& text, int lowest, int highest) {
  int number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The parser stops at the first character it cannot use, so "2x" gives 2 with `stop` short of
  // `end`. That is why success alone is not enough.
  if (error != std::errc() || stop != end || number < lowest || number > highest) return std::nullopt;
  return number;
}

}  // namespace

std::optional<Options> ParseOptions(const Example& example, int argc, char** argv) {
  Options options;
  options.picture = example.name + ".png";
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // An option that lacks its value as the last word matches no branch that needs one and ends in
    // the rejecting branch.
    const bool has_value = i + 1 < argc;
    // Returns before the arguments are counted, so help works without them. A wrong option further
    // left has already been rejected by then.
    if (word == "--help" || word == "-h") {
      options.help = true;
      return options;
    } else if (word == "--headless") {
      options.headless = true;
    } else if (word == "--frames" && has_value) {
      options.frames = ParseWholeNumber(argv[++i], 1, kMostFrames);
      if (!options.frames) return std::nullopt;
    } else if (word == "--picture" && has_value) {
      options.picture = argv[++i];
    } else if (word[0] != '-') {
      options.arguments.push_back(word);
    } else {
      return std::nullopt;
    }
  }
  // The count must match exactly, which lets a build function index its arguments without
  // checking.
  if (options.arguments.size() != example.argument_names.size()) return std::nullopt;
  return options;
}

namespace {

void PrintUsage(const Example& example, std::ostream& out) {
  out << "usage: " << example.name << " [--headless] [--frames COUNT] [--picture FILE.png]";
  for (const std::string& name : example.argument_names) out << ' ' << name;
  out << '\n';
}

}  // namespace

void PrintWrongOptions(const Example& example) {
  PrintUsage(example, std::cerr);
  std::cerr << example.name << " --help explains the options.\n";
}

void PrintHelp(const Example& example) {
  PrintUsage(example, std::cout);
  if (!example.summary.empty()) std::cout << '\n' << example.summary << '\n';
  std::cout
      << "\nIt plays in a window until Escape is pressed. Without a display, or with --headless, it plays\n"
         "a short while, writes the last frame as a picture and prints the picture's path.\n\n"
         "  --headless        draw without a window, although there is a display\n"
         "  --frames COUNT    stop after COUNT frames, from 1 to "
      << kMostFrames << "; without a window, " << kDefaultFrames
      << " by default\n"
         "  --picture FILE    where the picture goes; "
      << example.name
      << ".png by default\n"
         "  --help            show this and stop\n";
}

namespace {

bool RunAnywhere(const Example& example, const Options& options) {
#ifdef HAVE_GLFW
  if (!options.headless) {
    // Only a null answer, no window, leads on to drawing off screen. A false one means that the
    // example failed in its window, and is returned as it is.
    if (const std::optional<bool> ran_well = RunInWindow(example, options)) return *ran_well;
  }
#endif
  return RunHeadless(example, options);
}

}  // namespace

int Run(const Example& example, int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(example, argc, argv);
  if (options && options->help) {
    PrintHelp(example);
    return EXIT_SUCCESS;
  }
  if (!options) PrintWrongOptions(example);
  // The test of `options` comes first because a null one must not be dereferenced.
  return options && RunAnywhere(example, *options) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace host
