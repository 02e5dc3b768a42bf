#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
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

    // The switch begins once the game has booted (its frame depends on the boot), so a short run ends
    // before the out-fade has shown the loading view.
    out = RunRunner("--frames 40 " + args + "Start", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("switch: Start -> Start, began at frame "), std::string::npos) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex(", unfinished after [0-9]+ frames, view none\n"))) << out;

    out = RunRunner("--frames 300 " + args + "Nowhere", status);
    EXPECT_NE(status, 0) << out;
    EXPECT_NE(out.find("the switch to scene 'Nowhere' failed"), std::string::npos) << out;
    EXPECT_EQ(out.find("saved and loaded"), std::string::npos) << "nothing is saved after a failed switch";

    out = RunRunner("--frames 60 " + args + "' '", status);
    EXPECT_NE(status, 0) << out;
    EXPECT_NE(out.find("cannot switch to scene ' '"), std::string::npos) << out;
    std::filesystem::remove_all(data);
}

}  // namespace
