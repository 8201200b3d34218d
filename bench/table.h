#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "plan.h"
#include "workloads/workloads.h"

namespace bench {

/// Collects the repetitions, and prints them as one Markdown table. Whatever else runs on the machine can
/// only add to a time, so each case counts with its fastest repetition.
class Table : public benchmark::BenchmarkReporter {
 public:
  /// The counter in which a steady case gives its allocations for each step.
  static constexpr const char* kAllocations = "allocations";

  Table(const Plan& plan, const Footprint& footprint) : plan_(plan), footprint_(footprint) {}

  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Print() const;

 private:
  /// Leaves out those of which a case was not run.
  void PrintRatios(const std::vector<Ratio>& ratios, const char* unit) const;

  const Plan& plan_;
  Footprint footprint_;
  std::map<std::string, double> seconds_;
  double most_allocations_ = 0;
};

}  // namespace bench
