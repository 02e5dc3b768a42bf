// The test executables' main. Plain, it runs the tests as GoogleTest's own main does.
//
// With ORVANE_FORK_EACH=1 every test runs in a process of its own, forked from this one after the
// libraries have loaded and before any test has run: each test starts from a fresh process's state, as
// under ctest, without paying a new process's start-up each time (the sanitizer build's libraries take
// most of a second to load). ORVANE_FORK_SHARDS=N with ORVANE_FORK_SHARD=I (0 <= I < N) runs every N-th
// test from the I-th on, so several such processes share one executable's tests. A test's output is
// kept only when it fails; a test still running after ORVANE_FORK_TIMEOUT seconds (120 unless set) is
// stopped and fails.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

int EnvNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return (*end == '\0' && value >= 0 && value < 1000000) ? static_cast<int>(value) : fallback;
}

std::vector<std::string> SelectedTests(int shards, int shard) {
  std::vector<std::string> names;
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  int index = 0;
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      if (index++ % shards != shard) continue;
      names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
    }
  }
  return names;
}

void CopyToStdout(int fd) {
  std::fflush(stdout);
  lseek(fd, 0, SEEK_SET);
  char buffer[8192];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) {
    ssize_t written = 0;
    while (written < n) {
      const ssize_t w = write(STDOUT_FILENO, buffer + written, static_cast<size_t>(n - written));
      if (w <= 0) return;
      written += w;
    }
  }
}

// The outcome of one test in a child: 0 when it passed (or did not run: a disabled test).
int RunInChild(const std::string& name, int timeoutSeconds) {
  char path[] = "/tmp/orvane-test-XXXXXX";
  const int out = mkstemp(path);
  if (out < 0) {
    std::perror("mkstemp");
    return 1;
  }
  unlink(path);
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    close(out);
    return 1;
  }
  if (child == 0) {
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    close(out);
    GTEST_FLAG_SET(filter, name);
    std::exit(RUN_ALL_TESTS());
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  bool timedOut = false;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const bool passed = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!passed) {
    CopyToStdout(out);
    if (timedOut)
      std::printf("%s: still running after %d s, stopped\n", name.c_str(), timeoutSeconds);
    else if (WIFSIGNALED(status))
      std::printf("%s: ended by signal %d\n", name.c_str(), WTERMSIG(status));
    else
      std::printf("%s: exit status %d\n", name.c_str(), WEXITSTATUS(status));
  }
  close(out);
  return passed ? 0 : 1;
}

int RunEachInAChild() {
  const int shards = std::max(1, EnvNumber("ORVANE_FORK_SHARDS", 1));
  const int shard = EnvNumber("ORVANE_FORK_SHARD", 0);
  const int timeout = std::max(1, EnvNumber("ORVANE_FORK_TIMEOUT", 120));
  if (shard >= shards) {
    std::fprintf(stderr, "ORVANE_FORK_SHARD %d is not below ORVANE_FORK_SHARDS %d\n", shard, shards);
    return 2;
  }
  std::vector<std::string> failed;
  const std::vector<std::string> names = SelectedTests(shards, shard);
  for (const std::string& name : names)
    if (RunInChild(name, timeout) != 0) failed.push_back(name);
  for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
  std::printf("%zu tests, each in its own process: %zu failed\n", names.size(), failed.size());
  return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (EnvNumber("ORVANE_FORK_EACH", 0) == 1) return RunEachInAChild();
  return RUN_ALL_TESTS();
}
