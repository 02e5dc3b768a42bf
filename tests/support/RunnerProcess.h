#pragma once
// Runs the built headless runner (the tests run in the build folder) and collects what it prints.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "support/Sanitizers.h"

namespace support {

inline constexpr const char* kRunnerPath = "apps/orvane/orvane";

// The runner is built (and, with content, the bundled content beside it). The test targets that run
// it depend on it, so a missing runner is a fault of the build, not a reason to skip.
inline ::testing::AssertionResult RunnerBuilt(bool withContent = false) {
  if (!std::filesystem::exists(kRunnerPath))
    return ::testing::AssertionFailure() << "the runner " << kRunnerPath << " is not built";
  if (withContent && !std::filesystem::is_directory("content"))
    return ::testing::AssertionFailure() << "the bundled content is not built";
  return ::testing::AssertionSuccess();
}

// The longest a run may take: a minute, three under the sanitizers (a road runs several times slower
// there, more so on a loaded machine).
inline constexpr int kRunnerSeconds = kUnderSanitizers ? 180 : 60;

// Runs the runner with the arguments, at most kRunnerSeconds (then it is stopped and the status is
// timeout's 124); its output and its exit status.
inline std::string RunRunner(const std::string& args, int& status) {
  std::string out;
  FILE* p = popen(("timeout --kill-after=10 " + std::to_string(kRunnerSeconds) + " ./apps/orvane/orvane " + args +
                   " 2>&1").c_str(), "r");
  if (!p) return out;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  status = pclose(p);
  return out;
}

// A folder of its own under the test temp folder: the name and this process's id, so runs of the
// suite from two checkouts at once never share one.
inline std::filesystem::path RunnerTempDir(const std::string& name) {
  return std::filesystem::path(testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
}

// A runner test's own folder under the test temp folder, named after the prefix and the test, made
// empty before the test (once the runner and its content are found built) and removed after it.
class RunnerFolderTest : public ::testing::Test {
 protected:
  explicit RunnerFolderTest(const std::string& prefix)
      : root_(RunnerTempDir(prefix + testing::UnitTest::GetInstance()->current_test_info()->name())) {}
  void SetUp() override {
    ASSERT_TRUE(RunnerBuilt(true));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  // The option naming a data folder of that name in the test's folder.
  std::string Data(const std::string& name = "data") const { return " --data-dir " + (root_ / name).string(); }

  const std::filesystem::path root_;
};

// Whether the runner printed this whole line.
inline bool Has(const std::string& out, const std::string& line) { return out.find(line + "\n") != std::string::npos; }

// The value of the summary line "name: value", empty without it.
inline std::string SummaryValue(const std::string& out, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex("(^|\n)" + name + ": ([^\n]*)\n"))) return {};
  return m[2];
}

// The report's "info: PREFIX: ..." lines (the information pages, codices, shop), in order, without their
// frames.
inline std::vector<std::string> InfoLines(const std::string& out, const std::string& prefix) {
  const std::regex line("info: (" + prefix + ": [^\n]*) at frame [0-9]+\n");
  std::vector<std::string> lines;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    lines.push_back((*it)[1]);
  return lines;
}

// The frame of the first "part: frame N ..." line at or after offset `from` that holds `text`; -1 when there
// is none.
inline long PartFrame(const std::string& out, const std::string& text, size_t from = 0) {
  const std::regex line("part: frame ([0-9]+) [^\n]*");
  for (auto it = std::sregex_iterator(out.begin() + static_cast<long>(from), out.end(), line);
       it != std::sregex_iterator(); ++it)
    if (it->str().find(text) != std::string::npos) return std::stol((*it)[1]);
  return -1;
}

// A type report's lines (--report-types) by type name: the count and where they came from (or the
// reason the type is not to be made).
inline std::map<std::string, std::pair<int, std::string>> ReadTypeReport(const std::filesystem::path& file) {
  std::map<std::string, std::pair<int, std::string>> lines;
  std::ifstream in(file);
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (std::regex_match(text, m, std::regex(R"(([A-Za-z0-9_]+)\t([0-9]+)\t([a-z ]+).*)")))
      lines[m[1]] = {std::stoi(m[2]), m[3]};
  }
  return lines;
}

}  // namespace support
