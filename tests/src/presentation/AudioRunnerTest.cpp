/*
 * Runs the built runner as its own process for 60 frames on an emptied data directory and checks
 * its exit status and printed counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunnerProcess.h"

namespace {

TEST(AudioRunner, TheRunnerBringsTheAudioRootAndAwaitsTheCatalogPreload) {
    ASSERT_TRUE(support::RunnerBuilt());
    const std::filesystem::path data = support::RunnerTempDir("orvane-runner-audio");
    std::filesystem::remove_all(data);
    int status = -1;
    const std::string out = support::RunRunner("--frames 60 --data-dir " + data.string(), status);
    EXPECT_EQ(status, 0) << out;
    // The newline ends the number, so 770 would not match.
    EXPECT_NE(out.find("sounds loaded: 77\n"), std::string::npos) << out;
    EXPECT_NE(out.find("errors logged: 0\n"), std::string::npos) << out;
}

}  // namespace
