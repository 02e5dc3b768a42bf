/*
 * Runs the built game twice over one data folder, first with the store client starting and then
 * with it told to fail, and reads the printed summary to see that the game completes either way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunnerProcess.h"

namespace {

using support::RunRunner;

using support::Has;

TEST(RunnerStoreTest, TheGameRunsWithTheStoreClientAndWithoutIt) {
  ASSERT_TRUE(support::RunnerBuilt());
  const std::filesystem::path data = support::RunnerTempDir("orvane-runner-store");
  std::filesystem::remove_all(data);
  // The bundled new-game road, which ends in the field with the gameplay map on.
  const std::string args = "--log-level off --data-dir " + data.string();

  int status = -1;
  std::string out = RunRunner(args, status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(Has(out, "store client: connected")) << out;
  EXPECT_TRUE(Has(out, "input: Gameplay, device Keyboard")) << out;
  EXPECT_TRUE(Has(out, "errors logged: 0")) << out;

  // Written between the runs, so only the second finds it. The temporary stream closes at the end
  // of the statement, which puts the file on disk before the process starts.
  std::ofstream(data / "store_client.json") << R"({"startFails": true})";
  out = RunRunner(args, status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(Has(out, "store client: not running")) << out;
  EXPECT_TRUE(Has(out, "errors logged: 1")) << out;  // the failed start, once
  EXPECT_TRUE(Has(out, "saved and loaded: slot 0")) << out;
}

}  // namespace
