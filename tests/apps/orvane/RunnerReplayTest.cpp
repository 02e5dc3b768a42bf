// Replays of the new-game road (boot, intro, title, the opening into the village, out into the forest
// and back) with the state checksum taken every frame: one seed and one input script replay frame for
// frame in fresh data folders; another seed, or one press moved by a frame, differs from the frame
// where the play first differs.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace runner_replay_test {

namespace fs = std::filesystem;

// The checksum lines of a run: frame and digest, in order.
struct Checksums {
    std::vector<int> frames;
    std::vector<std::string> digests;
    std::string final;
};

Checksums ChecksumsOf(const std::string& out) {
    Checksums sums;
    static const std::regex line("checksum: frame ([0-9]+) ([0-9a-f]{16})|checksum: ([0-9a-f]{16})");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched) {
            sums.frames.push_back(std::stoi((*it)[1]));
            sums.digests.push_back((*it)[2]);
        } else {
            sums.final = (*it)[3];
        }
    }
    return sums;
}

// The frame of the first checksum that differs (a list that ends early differs at its end); -1 when
// both lists are equal.
int FirstDifferingFrame(const Checksums& a, const Checksums& b) {
    for (size_t i = 0; i < std::max(a.frames.size(), b.frames.size()); ++i) {
        if (i >= a.frames.size()) return b.frames[i];
        if (i >= b.frames.size() || a.frames[i] != b.frames[i] || a.digests[i] != b.digests[i]) return a.frames[i];
    }
    return -1;
}

class RunnerReplayTest : public support::RunnerFolderTest {
protected:
    RunnerReplayTest() : RunnerFolderTest("orvane-runner-replay-") {}

    // One run in a data folder of its own, the checksum every frame.
    Checksums Play(const std::string& args, const std::string& folder) {
        int status = -1;
        const std::string out = support::RunRunner(
            "--log-level off --checksum-every 1 " + args + " --data-dir " + (root_ / folder).string(), status);
        EXPECT_EQ(status, 0) << out;
        EXPECT_TRUE(support::Has(out, "map changes: 2 finished")) << out;
        const Checksums sums = ChecksumsOf(out);
        EXPECT_FALSE(sums.final.empty()) << "the summary's checksum\n" << out;
        return sums;
    }

    // The bundled new-game script with the press of the line moved by a frame.
    std::string MovedPress(const std::string& from, const std::string& to) {
        std::ifstream in("content/input/new-game.txt");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = text.find("\n" + from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at + 1, from.size(), to);
        const fs::path script = root_ / "moved.txt";
        std::ofstream(script) << text;
        return script.string();
    }
};

TEST_F(RunnerReplayTest, OneSeedAndOneScriptReplayFrameForFrameAndAnotherSeedDiffersFromTheFirstFrame) {
    const Checksums first = Play("--seed 5", "first");
    ASSERT_GT(first.frames.size(), 1000u) << "the road into the forest and back";
    EXPECT_EQ(first.frames.front(), 1);
    EXPECT_EQ(first.frames.back(), static_cast<int>(first.frames.size())) << "every frame, in order";

    const Checksums again = Play("--seed 5", "again");
    EXPECT_EQ(FirstDifferingFrame(first, again), -1) << "one seed, one script, fresh data folders";
    EXPECT_EQ(again.final, first.final);

    const Checksums other = Play("--seed 6", "other");
    EXPECT_EQ(FirstDifferingFrame(first, other), 1) << "the random source differs from the start";
    EXPECT_NE(other.final, first.final);
}

TEST_F(RunnerReplayTest, APressMovedByAFrameDiffersFromThatFrameOn) {
    // The walk to the village's exit: D pressed at frame 950 (the soul stands still till then) or 951.
    // The road itself converges again (the walks end at their targets), so only the first differing
    // frame tells the two apart.
    const Checksums first = Play("--seed 5", "first");
    const Checksums moved = Play("--seed 5 --input " + MovedPress("950    <Keyboard>/d", "951    <Keyboard>/d"), "moved");
    EXPECT_EQ(FirstDifferingFrame(first, moved), 950);
}

TEST_F(RunnerReplayTest, TheChecksumOptionTakesAWholeNumberFromOne) {
    int status = -1;
    const std::string out = support::RunRunner("--checksum-every 0", status);
    EXPECT_EQ(out, "orvane: --checksum-every: takes a whole number from 1 to 2147483647, not '0'\n");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);

    // Every 100th frame and the summary's last line; the summary's other lines stay (no game runs at
    // the title, so there is no saved play to digest).
    const std::string run =
        support::RunRunner("--log-level off --input none --checksum-every 100 --data-dir " + (root_ / "t").string(), status);
    EXPECT_EQ(status, 0) << run;
    const Checksums sums = ChecksumsOf(run);
    ASSERT_FALSE(sums.frames.empty()) << run;
    for (size_t i = 0; i < sums.frames.size(); ++i) EXPECT_EQ(sums.frames[i], 100 * static_cast<int>(i + 1));
    EXPECT_TRUE(std::regex_search(run, std::regex("bodies: [0-9]+\nplay digest: none\nchecksum: [0-9a-f]{16}\n$"))) << run;
}

}  // namespace runner_replay_test
