// Level generation and solver time per board size, over a fixed list of seeds. Each benchmark runs once and reports
// the median and the worst seed as counters (the thread's CPU time: milliseconds for generation, microseconds for
// solving); the bars: a unique 10 x 10 level in 50 ms or less, median, a 14 x 14 one in 100 ms, a 20 x 20 one in 2 s.
// BM_Generate runs the current generator, BM_GenerateV1 the one the shipped levels were made with (it gives up on
// 20 x 20: "failed" counts the seeds without a level). BM_SolveUnique proves the levels of the current generator
// unique with each search method.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "board_shape.hpp"
#include "generator.hpp"
#include "solver.hpp"

namespace {

struct SizeCase {
  int rows;
  int cols;
  int minPairs;
  int maxPairs;
  int seeds;
};

// The pair ranges match those of the shipped main pack; 20 x 20 has its density (a pair for every 13 open cells),
// what `lumora-levels generate` picks for it.
constexpr SizeCase kCases[] = {
    {5, 5, 4, 5, 40},     {7, 7, 6, 7, 40},     {9, 5, 5, 6, 40},     {8, 8, 7, 8, 40},     {10, 10, 9, 10, 30},
    {12, 12, 11, 13, 15}, {13, 13, 12, 15, 15}, {14, 14, 14, 16, 31}, {20, 20, 29, 33, 11},
};
constexpr size_t k20x20 = std::size(kCases) - 1;

levels::GenerateParams ParamsFor(const SizeCase& c, int version = levels::kGeneratorVersion) {
  levels::GenerateParams params;
  params.version = version;
  std::string error;
  levels::MakeShape("rect", c.rows, c.cols, params.shape, error);
  params.minPairs = c.minPairs;
  params.maxPairs = c.maxPairs;
  return params;
}

void Report(benchmark::State& state, std::vector<double> values, const char* unit) {
  std::sort(values.begin(), values.end());
  state.counters[std::string("median_") + unit] = values[values.size() / 2];
  state.counters[std::string("worst_") + unit] = values.back();
}

// Seconds of CPU the calling thread has used: generating is one thread's work, and on a machine shared with other
// builds the wall clock also counts the time the thread waited for a core.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Since(double start, double scale) { return (ThreadSeconds() - start) * scale; }

void Generate(benchmark::State& state, int version) {
  const SizeCase& c = kCases[state.range(0)];
  const levels::GenerateParams params = ParamsFor(c, version);
  std::vector<double> ms;
  int failed = 0;
  for (auto _ : state) {
    for (int seed = 1; seed <= c.seeds; ++seed) {
      const double start = ThreadSeconds();
      const levels::GenerateResult made = levels::Generate(params, static_cast<uint64_t>(seed));
      ms.push_back(Since(start, 1e3));
      failed += made.ok ? 0 : 1;
    }
  }
  state.SetLabel(std::to_string(c.rows) + "x" + std::to_string(c.cols));
  Report(state, ms, "ms");
  state.counters["failed"] = failed;
}

void BM_Generate(benchmark::State& state) { Generate(state, levels::kGeneratorVersion); }
void BM_GenerateV1(benchmark::State& state) { Generate(state, 1); }

void BM_SolveUnique(benchmark::State& state) {
  const SizeCase& c = kCases[state.range(0)];
  const levels::GenerateParams params = ParamsFor(c);
  std::vector<levels::Level> made;
  for (int seed = 1; seed <= c.seeds; ++seed) {
    made.push_back(levels::Generate(params, static_cast<uint64_t>(seed)).level);
  }
  levels::SolveOptions options;
  options.method = state.range(1) == 0 ? levels::SolveMethod::kClauses : levels::SolveMethod::kPathGrowth;
  std::vector<double> us;
  std::vector<double> nodes;
  for (auto _ : state) {
    for (const levels::Level& level : made) {
      const double start = ThreadSeconds();
      const levels::SolveResult result = levels::Solve(level.board, level.Ends(), options);
      us.push_back(Since(start, 1e6));
      nodes.push_back(static_cast<double>(result.nodes));
      benchmark::DoNotOptimize(result.solutions);
    }
  }
  state.SetLabel(std::to_string(c.rows) + "x" + std::to_string(c.cols) +
                 (state.range(1) == 0 ? " clauses" : " path growth"));
  Report(state, us, "us");
  Report(state, nodes, "nodes");
}

void AllSizes(benchmark::internal::Benchmark* bench) {
  for (size_t i = 0; i < std::size(kCases); ++i) {
    bench->Arg(static_cast<int64_t>(i));
  }
  bench->Iterations(1)->Unit(benchmark::kMillisecond);
}

// The path-growing search takes minutes on some 20 x 20 levels, so it proves only the smaller ones.
void SizesAndMethods(benchmark::internal::Benchmark* bench) {
  for (size_t i = 0; i < std::size(kCases); ++i) {
    bench->Args({static_cast<int64_t>(i), 0});
    if (i != k20x20) {
      bench->Args({static_cast<int64_t>(i), 1});
    }
  }
  bench->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Generate)->Apply(AllSizes);
BENCHMARK(BM_GenerateV1)->Apply(AllSizes);
BENCHMARK(BM_SolveUnique)->Apply(SizesAndMethods);

}  // namespace

BENCHMARK_MAIN();
