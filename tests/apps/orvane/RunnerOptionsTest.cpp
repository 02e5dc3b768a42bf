/*
 * Runs the runner once for each bad command line and checks that the returned output is exactly
 * one error line and the exit code is 2.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/RunnerProcess.h"

namespace {

TEST(RunnerOptions, AMalformedValueIsOneLineNamingTheOptionAndWhatItTakesAndExitTwo) {
  // The path is relative, so from another working directory the test is skipped, not failed.
  if (!std::filesystem::exists("apps/orvane/orvane")) GTEST_SKIP() << "the runner is not built";
  struct Case {
    const char* args;
    const char* line;
  };
  // -3 and 99999999999 are well-formed whole numbers just outside 0 to 2147483647; abc and 1.5
  // fail on form.
  const Case cases[] = {
      {"--frames abc", "orvane: --frames: takes a whole number from 0 to 2147483647, not 'abc'\n"},
      {"--frames -3", "orvane: --frames: takes a whole number from 0 to 2147483647, not '-3'\n"},
      {"--frames 99999999999", "orvane: --frames: takes a whole number from 0 to 2147483647, not '99999999999'\n"},
      {"--seed 1.5", "orvane: --seed: takes a whole number from -2147483648 to 2147483647, not '1.5'\n"},
      {"--bogus", "orvane: The following argument was not expected: --bogus\n"},
  };
  for (const Case& c : cases) {
    int status = -1;
    const std::string out = support::RunRunner(c.args, status);
    EXPECT_EQ(out, c.line) << c.args;
    // WEXITSTATUS has meaning only after a normal exit, so a run killed by a signal ends the test
    // here.
    ASSERT_TRUE(WIFEXITED(status)) << c.args;
    EXPECT_EQ(WEXITSTATUS(status), 2) << c.args;
  }
}

}  // namespace
