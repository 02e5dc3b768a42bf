#pragma once
// Goals as ratios to a baseline in the same binary. A benchmark file states its goals with
// ORVANE_BENCH_GOAL (or a ratio without a goal with ORVANE_BENCH_RATIO) and ends with
// ORVANE_BENCH_MAIN(); after the run the wall time of each goal's benchmark over its baseline's
// wall time (both of this run, per iteration, the median over repetitions) is printed next to
// the goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace orvane_bench {

struct Goal {
  std::string benchmark;
  std::string baseline;
  double maxRatio;
};

inline std::vector<Goal>& Goals() {
  static std::vector<Goal> goals;
  return goals;
}

inline bool AddGoal(std::string benchmark, std::string baseline, double maxRatio) {
  Goals().push_back({std::move(benchmark), std::move(baseline), maxRatio});
  return true;
}

// The console output as usual, and each run's wall time per iteration kept by benchmark name.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Iteration)
        seconds_[run.run_name.str()].push_back(seconds);
      else if (run.aggregate_name == "median")
        medians_[run.run_name.str()] = seconds;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The median wall time per iteration, or a negative value when the benchmark did not run.
  double Seconds(const std::string& name) const {
    if (auto m = medians_.find(name); m != medians_.end()) return m->second;
    auto it = seconds_.find(name);
    if (it == seconds_.end() || it->second.empty()) return -1;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  }

  // Prints every goal whose two benchmarks ran; false when one of them is missed.
  bool PrintGoals() const {
    bool met = true;
    bool header = false;
    for (const Goal& g : Goals()) {
      const double a = Seconds(g.benchmark), b = Seconds(g.baseline);
      if (a < 0 || b <= 0) continue;
      if (!header) {
        std::printf("\n%-40s %-32s %8s %8s\n", "benchmark", "baseline", "ratio", "goal");
        header = true;
      }
      const double ratio = a / b;
      if (g.maxRatio <= 0) {  // a ratio shown for information
        std::printf("%-40s %-32s %7.2fx %8s\n", g.benchmark.c_str(), g.baseline.c_str(), ratio, "-");
        continue;
      }
      const bool ok = ratio <= g.maxRatio;
      met = met && ok;
      std::printf("%-40s %-32s %7.2fx %7.2fx %s\n", g.benchmark.c_str(), g.baseline.c_str(), ratio, g.maxRatio,
                  ok ? "met" : "MISSED");
    }
    return met;
  }

 private:
  std::map<std::string, std::vector<double>> seconds_;
  std::map<std::string, double> medians_;
};

}  // namespace orvane_bench

#define ORVANE_BENCH_CONCAT_(a, b) a##b
#define ORVANE_BENCH_CONCAT(a, b) ORVANE_BENCH_CONCAT_(a, b)
// The benchmark named `benchmark` takes at most `maxRatio` times the wall time of `baseline`.
#define ORVANE_BENCH_GOAL(benchmark, baseline, maxRatio)                                  \
  [[maybe_unused]] static const bool ORVANE_BENCH_CONCAT(orvane_bench_goal_, __LINE__) = \
      ::orvane_bench::AddGoal(benchmark, baseline, maxRatio)

// The ratio of `benchmark` to `baseline`, printed with the goals but without one.
#define ORVANE_BENCH_RATIO(benchmark, baseline) ORVANE_BENCH_GOAL(benchmark, baseline, 0.0)

// The benchmark main with the goals printed after the run (the exit code stays 0: goals inform).
#define ORVANE_BENCH_MAIN()                                              \
  int main(int argc, char** argv) {                                     \
    benchmark::Initialize(&argc, argv);                                 \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;   \
    ::orvane_bench::GoalReporter reporter;                              \
    benchmark::RunSpecifiedBenchmarks(&reporter);                       \
    reporter.PrintGoals();                                              \
    benchmark::Shutdown();                                              \
    return 0;                                                           \
  }
