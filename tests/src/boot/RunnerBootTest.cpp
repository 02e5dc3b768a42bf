#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "support/RunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using support::RunRunner;

using support::Has;

TEST(RunnerBootTest, TheSummaryTellsTheBootAndASecondRunReadsWhatTheFirstWrote) {
  ASSERT_TRUE(support::RunnerBuilt());
  const fs::path data = support::RunnerTempDir("orvane-runner-boot");
  fs::remove_all(data);
  // The bundled new-game road: the first run writes slot 0.
  const std::string args = "--log-level off --data-dir " + data.string();

  int status = -1;
  std::string out = RunRunner(args, status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("boot: finished at frame "), std::string::npos) << out;
  EXPECT_TRUE(Has(out, "system save: created")) << out;
  EXPECT_TRUE(Has(out, "save slots at boot: 0 of 8")) << out;
  EXPECT_TRUE(Has(out, "locale: en")) << out;
  EXPECT_TRUE(Has(out, "frame rate: 60")) << out;
  EXPECT_TRUE(Has(out, "vertical sync: off")) << out;
  // The desktop default is preset 5 (3840x2160); the 1920x1080 display shows its fallback.
  EXPECT_TRUE(Has(out, "resolution: 1920x1080, full screen")) << out;
  EXPECT_TRUE(Has(out, "errors logged: 0")) << out;
  EXPECT_TRUE(Has(out, "saved and loaded: slot 0")) << out;

  out = RunRunner(args, status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(Has(out, "system save: version 8")) << out;
  EXPECT_TRUE(Has(out, "save slots at boot: 1 of 8")) << out;
  fs::remove_all(data);
}

TEST(RunnerBootTest, ABootThatFailsOrDoesNotFinishEndsTheRunNamingTheLastStep) {
  ASSERT_TRUE(support::RunnerBuilt(true));
  const fs::path root = support::RunnerTempDir("orvane-runner-boot-fails");
  fs::remove_all(root);

  // Out of frames: the boot is still running, and in its first frames its file work too (a new data
  // folder each time, so the system save is being created). The run fails with exit code 2 and
  // never by a signal of a worker outliving the exit.
  int status = -1;
  std::string out;
  int run = 0;
  for (int round = 0; round < 3; ++round)
    for (const int frames : {1, 2, 3, 5}) {
      const std::string n = std::to_string(frames);
      out = RunRunner("--frames " + n + " --data-dir " + (root / ("short" + std::to_string(run++))).string(), status);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "--frames " << n << ": status " << status << "\n" << out;
      EXPECT_NE(out.find("orvane: the boot did not finish in " + n + " frames; the last step logged was 'Boot: "),
                std::string::npos)
          << out;
      EXPECT_EQ(out.find("saved and loaded"), std::string::npos) << out;
    }

  struct Case {
    const char* removed;  // from the content
    const char* message;
  };
  const Case cases[] = {
      // The start-up entry throws before the boot object exists.
      {"resources/Boot/BootPrefab.json",
       "orvane: the boot failed; the last step logged was 'Boot: preparing the save service': "},
      // A glyph database does not load: the input step fails the sequence.
      {"input/glyphs/XInput.asset", "XInput.asset: file not found"},
  };
  for (const Case& c : cases) {
    const fs::path content = root / "content";
    fs::remove_all(content);
    fs::copy("content", content, fs::copy_options::recursive);
    fs::remove(content / c.removed);
    out = RunRunner("--frames 60 --log-level off --content " + content.string() + " --data-dir " + (root / "data").string(),
                    status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << c.removed << ": status " << status << "\n" << out;
    EXPECT_NE(out.find("orvane: the boot failed; the last step logged was 'Boot: "), std::string::npos) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << c.removed << "\n" << out;
  }
  fs::remove_all(root);
}

}  // namespace
