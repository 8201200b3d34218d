#pragma once

#include <string>
#include <vector>

#include "workload.h"

namespace bench {

struct Case {
  std::string name;  ///< For --benchmark_filter, and for its picture.
  Maker make;
  bool steady = false;  ///< A frame that should allocate nothing.
};

/// The time of one case as a multiple of another's.
struct Ratio {
  std::string title;
  std::string measured, unit;  ///< The names of the two.
  double target;               ///< 0 for none.
};

/// What is run, and what the table makes of it.
struct Plan {
  static constexpr const char* kUnit = "F";

  std::vector<Case> cases;
  std::vector<Ratio> costs, growths;
};

Plan MakePlan();

}  // namespace bench
