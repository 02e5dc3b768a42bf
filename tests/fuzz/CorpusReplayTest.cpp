// Every corpus file of every fuzz target goes through the target's entry point, as the fuzzer
// feeds it; a broken check of a target aborts the test, the sanitizers of the build catch the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

fs::path CorpusRoot() { return fs::path(ORVANE_SOURCE_DIR) / "fuzz" / "corpus"; }

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const auto& t : FuzzTargets()) names.push_back(t.name);
  return names;
}

class CorpusReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusReplay, EveryFileRunsThroughTheTarget) {
  // FuzzTargets() returns a reference, so the iterators from these separate calls belong to one
  // vector; returned by value, they would point into different temporaries.
  const auto target = std::find_if(FuzzTargets().begin(), FuzzTargets().end(),
                                   [&](const FuzzTarget& t) { return t.name == GetParam(); });
  ASSERT_NE(target, FuzzTargets().end());
  const fs::path folder = CorpusRoot() / GetParam();
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified; sorted, the files run in the same order each time, so an abort
  // comes at the same file.
  std::sort(files.begin(), files.end());
  // Without this an empty folder would pass, the loop below having nothing to run.
  ASSERT_FALSE(files.empty()) << folder;
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(target->run(bytes.data(), bytes.size()), 0);
  }
}

// The target's name becomes the test's suffix, where GoogleTest accepts only letters, digits and
// underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, ::testing::ValuesIn(TargetNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The opposite direction to the replay: a folder whose target was renamed or removed fails here,
// and so does a loose file in the corpus root, as entries are not filtered.
TEST(CorpusFolders, EachBelongsToATarget) {
  const auto names = TargetNames();
  const std::set<std::string> known(names.begin(), names.end());
  for (const auto& entry : fs::directory_iterator(CorpusRoot()))
    EXPECT_TRUE(known.contains(entry.path().filename().string())) << entry.path();
}

}  // namespace
