#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunnerProcess.h"

namespace {

using support::RunRunner;

TEST(RunnerSceneTest, EachSwitchGetsALineAndASwitchThatFailsEndsTheRunNamingTheScene) {
    if (!std::filesystem::exists("apps/orvane/orvane")) GTEST_SKIP() << "the runner is not built";
    const std::filesystem::path data = std::filesystem::path(testing::TempDir()) / "orvane-runner-scene";
    std::filesystem::remove_all(data);
    const std::string args = "--data-dir " + data.string() + " --scene ";

    int status = -1;
    std::string out = RunRunner("--frames 300 " + args + "Start", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("switch: Start -> Start, began at frame "), std::string::npos) << out;
    EXPECT_NE(out.find(" frames, view ProgressTextLoadingView\n"), std::string::npos) << out;
    EXPECT_NE(out.find(", took "), std::string::npos) << out;
    EXPECT_NE(out.find("errors logged: 0\n"), std::string::npos) << out;

    out = RunRunner("--frames 10 " + args + "Start", status);
    EXPECT_EQ(status, 0) << out;
    // The frame it began at depends on the start-up frames before it (the audio root's preload).
    EXPECT_NE(out.find("switch: Start -> Start, began at frame "), std::string::npos) << out;
    EXPECT_NE(out.find(", unfinished after 10 frames, view none\n"), std::string::npos) << out;

    out = RunRunner("--frames 300 " + args + "Nowhere", status);
    EXPECT_NE(status, 0) << out;
    EXPECT_NE(out.find("the switch to scene 'Nowhere' failed"), std::string::npos) << out;
    EXPECT_EQ(out.find("saved and loaded"), std::string::npos) << "nothing is saved after a failed switch";

    out = RunRunner("--frames 2 " + args + "' '", status);
    EXPECT_NE(status, 0) << out;
    EXPECT_NE(out.find("cannot switch to scene ' '"), std::string::npos) << out;
    std::filesystem::remove_all(data);
}

}  // namespace
