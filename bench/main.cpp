// usage: bench [--benchmark_...]   times the workloads and prints the table; meant for GALLIUM_NOOP=1
//        bench --pictures FOLDER   draws each frame for real, counts its triangles and saves it
// Either fails if a workload did not do its work, and never because of a time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "headless_context.h"
#include "opengl.h"
#include "picture.h"
#include "plan.h"
#include "support/allocation_count.h"
#include "table.h"
#include "workloads/workloads.h"

namespace bench {
namespace {

/// Enough for buffers to be uploaded, trees to be built and scratch arrays to grow.
constexpr int kWarmUpSteps = 3;

template <class Use>
void WithWorkload(const Case& planned, Use use) try {
  const std::unique_ptr<Workload> workload = planned.make();
  workload->Run(kWarmUpSteps);
  use(*workload);
  workload->Check();
  Expect("as GL's error code", glGetError(), GL_NO_ERROR);
} catch (const std::exception& fault) {
  throw std::runtime_error(planned.name + ": " + fault.what());
}

void Time(benchmark::State& state, const Case& planned) {
  WithWorkload(planned, [&](Workload& workload) {
    std::size_t allocations = 0;
    for (auto _ : state) {
      state.PauseTiming();
      workload.Prepare();
      state.ResumeTiming();
      allocations += AllocationsDuring([&] { workload.Step(); });
    }
    // Rounded down: a list that grows once, when more comes into view than ever before, is no cost of a
    // frame.
    if (planned.steady) state.counters[Table::kAllocations] = allocations / state.iterations();
  });
}

void TimeAll(const Plan& plan) {
  Table table(plan, MeasureFootprint());
  for (const Case& planned : plan.cases) benchmark::RegisterBenchmark(planned.name.c_str(), Time, planned);
  // The driver draws F more slowly once the engine has used it, which would flatter every ratio.
  benchmark::RunSpecifiedBenchmarks(&table, std::string("^") + Plan::kUnit + "$");
  benchmark::RunSpecifiedBenchmarks(&table);
  table.Print();
}

int CountTrianglesOfStep(Workload& workload) {
  GLuint query = 0;
  GLint triangles = 0;
  glGenQueries(1, &query);
  glBeginQuery(GL_PRIMITIVES_GENERATED, query);
  workload.Step();
  glEndQuery(GL_PRIMITIVES_GENERATED);
  glGetQueryObjectiv(query, GL_QUERY_RESULT, &triangles);
  glDeleteQueries(1, &query);
  return triangles;
}

void SavePictures(const Plan& plan, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const Case& planned : plan.cases) {
    WithWorkload(planned, [&](Workload& workload) {
      if (workload.TrianglesDrawn() == 0) return;
      const int triangles = CountTrianglesOfStep(workload);
      Expect("triangles drawn", triangles, workload.TrianglesDrawn());
      Expect("pictures saved",
             host::Picture::FromScreen(kWidth, kHeight).SavePng(folder / (planned.name + ".png")), 1);
    });
  }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  const bool pictures = argc == 3 && argv[1] == std::string("--pictures");
  if (!pictures && benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  if (!host::OpenHeadlessContext(bench::kWidth, bench::kHeight))
    throw std::runtime_error("no OpenGL context");
  Graphics3D(bench::kWidth, bench::kHeight);

  const bench::Plan plan = bench::MakePlan();
  pictures ? bench::SavePictures(plan, argv[2]) : bench::TimeAll(plan);
  return 0;
} catch (const std::exception& fault) {
  std::fprintf(stderr, "bench: %s\n", fault.what());
  return 1;
}
