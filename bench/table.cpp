/*
 * Reduces benchmark runs to one time for each case and prints them against the plan. `ReportRuns`
 * receives the runs as they finish and keeps the fastest time per step and the largest allocation
 * count; `Print` looks the plan's ratios up in those times, so it has to come after the last run.
 * The plan is held by reference and must outlive the table.
 */
#include "table.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace bench {
namespace {

// `digits` counts significant digits: at three, 12.34 gives 12.3, but 1234 gives 1.23e+03. Byte
// counts therefore ask for four.
std::string Amount(double value, const char* unit, int digits = 3) {
  std::ostringstream text;
  text.precision(digits);
  text << value << unit;
  return text.str();
}

void PrintRow(const std::string& title, const std::string& time = "", const std::string& measured = "",
              const std::string& target = "") {
  std::printf("| %-56s | %9s | %9s | %-14s |\n", title.c_str(), time.c_str(), measured.c_str(),
              target.c_str());
}

// Compares the unrounded value, so 1.2504 against 1.25 prints as 1.25 and is still missed. Exactly
// on target is met.
std::string Verdict(double measured, double target, const char* unit) {
  return Amount(target, unit, 4) + (measured > target ? ", missed" : "");
}

std::string Milliseconds(double seconds) { return Amount(1000 * seconds, " ms", seconds < 1e-4 ? 2 : 3); }

}  // namespace

void Table::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Aggregates carry the same function name, so a small standard deviation would pass for the
    // fastest time.
    if (run.run_type != Run::RT_Iteration) continue;
    const double seconds = run.cpu_accumulated_time / run.iterations;
    double& fastest = seconds_.try_emplace(run.run_name.function_name, seconds).first->second;
    fastest = std::min(fastest, seconds);
    if (const auto counter = run.counters.find(kAllocations); counter != run.counters.end())
      most_allocations_ = std::max(most_allocations_, counter->second.value);
  }
}

void Table::PrintRatios(const std::vector<Ratio>& ratios, const char* unit) const {
  for (const Ratio& ratio : ratios) {
    // A filter may have left either case out, and `at` would then throw.
    if (!seconds_.count(ratio.measured) || !seconds_.count(ratio.unit)) continue;
    const double seconds = seconds_.at(ratio.measured), times = seconds / seconds_.at(ratio.unit);
    PrintRow(ratio.title, Milliseconds(seconds), Amount(times, unit, times < 1 ? 2 : 3),
             ratio.target > 0 ? Verdict(times, ratio.target, unit) : "");
  }
}

void Table::Print() const {
  constexpr int kMostBytesPerPivot = 320, kMostBytesPerCubeCopy = 800;
  PrintRow("Workload", "Time", "Measured", "Target");
  PrintRow("---", "---:", "---:", "---");
  PrintRatios({{"F: 5,000 lit cubes in hand-written OpenGL", Plan::kUnit, Plan::kUnit, 0}}, " F");
  PrintRatios(plan_.costs, " F");
  PrintRow("**Growth**");
  PrintRatios(plan_.growths, " x");
  PrintRow("**Memory**");
  PrintRow("a pivot", "", Amount(footprint_.pivot, " B", 4),
           Verdict(footprint_.pivot, kMostBytesPerPivot, " B"));
  PrintRow("a `CopyEntity` of a cube", "", Amount(footprint_.cube_copy, " B", 4),
           Verdict(footprint_.cube_copy, kMostBytesPerCubeCopy, " B"));
  // Here 0 is a real limit, not the lack of one as in a `Ratio`: a single allocation misses it.
  PrintRow("allocations in a steady frame", "", Amount(most_allocations_, ""),
           Verdict(most_allocations_, 0, ""));
}

}  // namespace bench
