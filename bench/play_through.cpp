// The whole play-through (content/input/play-through.txt) played by the runner, one process per
// iteration in a fresh data folder: its speed in game seconds per wall second and its peak resident
// memory. Beside it the runner on the bare road to the title (no input script: boot, intro, title)
// and the goal's own yardstick. Goals: 200 times real time or more (BM_PlayThrough's wall time per
// game second at most that of BM_RealTimeOver200), 150 MB or less, and every run ending on one
// checksum (the runner's replays are deterministic).
#include <benchmark/benchmark.h>

#include "BenchGoals.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kGoalTimesRealTime = 200.0;
constexpr double kGoalPeakMegabytes = 150.0;

struct RunnerRun {
  bool ok = false;
  double wallSeconds = 0;
  double gameSeconds = 0;
  double peakMegabytes = 0;
  int frames = 0;
  std::string checksum;
};

std::string ValueAfter(const std::string& text, const std::string& prefix) {
  const size_t at = text.rfind("\n" + prefix);
  if (at == std::string::npos) return {};
  const size_t begin = at + 1 + prefix.size();
  return text.substr(begin, text.find('\n', begin) - begin);
}

// One run of the runner with these arguments, its output in a file beside its data folder.
RunnerRun Run(const std::vector<std::string>& arguments) {
  RunnerRun run;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orvane-bench-play-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string out = (folder / "out.txt").string();
  std::vector<std::string> args = {ORVANE_RUNNER, "--data-dir", (folder / "data").string()};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return run;
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  std::ifstream in(out);
  const std::string text = "\n" + std::string(std::istreambuf_iterator<char>(in), {});
  run.frames = std::atoi(ValueAfter(text, "frames: ").c_str());
  run.gameSeconds = std::atof(ValueAfter(text, "time: ").c_str());
  run.checksum = ValueAfter(text, "checksum: ");
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.gameSeconds > 0 && !run.checksum.empty();
  std::filesystem::remove_all(folder);
  return run;
}

// Each iteration's time is the run's wall seconds per game second.
void Report(benchmark::State& state, const std::vector<std::string>& arguments, bool checkGoals) {
  std::optional<std::string> checksum;
  bool sameChecksum = true;
  double peak = 0, wall = 0, game = 0;
  int frames = 0;
  for (auto _ : state) {
    const RunnerRun run = Run(arguments);
    if (!run.ok) {
      state.SkipWithError("the runner failed or printed no time and checksum");
      return;
    }
    if (!checksum) checksum = run.checksum;
    sameChecksum = sameChecksum && run.checksum == *checksum;
    state.SetIterationTime(run.wallSeconds / run.gameSeconds);
    peak = std::max(peak, run.peakMegabytes);
    wall += run.wallSeconds;
    game += run.gameSeconds;
    frames = run.frames;
  }
  state.counters["frames"] = frames;
  state.counters["game_s"] = game / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = game / wall;
  state.counters["peak_MB"] = peak;
  state.counters["same_checksum"] = sameChecksum ? 1 : 0;
  if (checkGoals)
    std::printf("play-through: %.0fx real time (goal >= %.0fx: %s), peak %.1f MB (goal <= %.0f MB: %s), checksum %s%s\n",
                game / wall, kGoalTimesRealTime, game / wall >= kGoalTimesRealTime ? "met" : "MISSED", peak,
                kGoalPeakMegabytes, peak <= kGoalPeakMegabytes ? "met" : "MISSED", checksum->c_str(),
                sameChecksum ? " in every run" : ", NOT the same in every run");
}

void BM_PlayThrough(benchmark::State& state) {
  Report(state, {"--input", ORVANE_SOURCE_CONTENT "/input/play-through.txt"}, true);
}
BENCHMARK(BM_PlayThrough)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The plain baseline: the same runner from its start to the title, with no input script.
void BM_RunnerToTitle(benchmark::State& state) { Report(state, {"--input", "none"}, false); }
BENCHMARK(BM_RunnerToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The goal's yardstick: a game second played at 200 times real time.
void BM_RealTimeOver200(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(1.0 / kGoalTimesRealTime);
}
BENCHMARK(BM_RealTimeOver200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

ORVANE_BENCH_GOAL("BM_PlayThrough/iterations:3/manual_time", "BM_RealTimeOver200/iterations:1/manual_time", 1.0);
ORVANE_BENCH_RATIO("BM_PlayThrough/iterations:3/manual_time", "BM_RunnerToTitle/iterations:3/manual_time");

ORVANE_BENCH_MAIN();
