#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace {

using support::RunRunner;

TEST(RunnerSceneTest, EachSwitchGetsALineAndASwitchThatFailsEndsTheRunNamingTheScene) {
    ASSERT_TRUE(support::RunnerBuilt());
    const std::filesystem::path data = support::RunnerTempDir("orvane-runner-scene");
    std::filesystem::remove_all(data);
    const std::string args = "--data-dir " + data.string() + " --scene ";

    // The --scene switch follows the new-game road: the opening and the field it leads to.
    int status = -1;
    std::string out = RunRunner(args + "Start", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("switch: Intro -> Title, began at frame "), std::string::npos) << out;
    EXPECT_NE(out.find("switch: Village_Night -> Start, began at frame "), std::string::npos) << out;
    EXPECT_NE(out.find(" frames, view ProgressTextLoadingView\n"), std::string::npos) << out;
    EXPECT_NE(out.find("errors logged: 0\n"), std::string::npos) << out;

    // A run that ends a few frames after the opening's map change began ends before the out-fade has
    // shown the view, and with the opening still running, which fails the run.
    std::smatch outcome;
    ASSERT_TRUE(std::regex_search(out, outcome, std::regex("handed over at frame ([0-9]+)\n"))) << out;
    const int frames = std::stoi(outcome[1]) + 15;
    out = RunRunner("--frames " + std::to_string(frames) + " " + args + "Start", status);
    EXPECT_NE(status, 0) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("orvane: event script Opening still runs at the last frame: next line "
                                                  "[0-9]+, running .*\n")))
        << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("switch: Title -> Village_Night, began at frame [0-9]+, unfinished after [0-9]+ "
                                                  "frames, view none\n")))
        << out;

    out = RunRunner(args + "Nowhere", status);
    EXPECT_NE(status, 0) << out;
    EXPECT_NE(out.find("the switch to scene 'Nowhere' failed"), std::string::npos) << out;
    EXPECT_EQ(out.find("saved and loaded"), std::string::npos) << "nothing is saved after a failed switch";

    out = RunRunner(args + "' '", status);
    EXPECT_NE(status, 0) << out;
    EXPECT_NE(out.find("cannot switch to scene ' '"), std::string::npos) << out;

    out = RunRunner("--input none " + args + "Start", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("scene: --scene Start not asked for: no game ran\n"), std::string::npos) << out;
    std::filesystem::remove_all(data);
}

}  // namespace
