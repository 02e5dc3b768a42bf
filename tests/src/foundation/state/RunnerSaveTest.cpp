/*
 * Starts the built runner as a separate process and judges it by its exit status, its printed
 * lines and the files it leaves. Each test works in a temporary directory that is emptied first,
 * so that saves of an earlier run cannot change the outcome, and removed at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "save/SaveFileStorage.h"
#include "support/RunnerProcess.h"

namespace {

using support::RunRunner;

using support::Has;

TEST(RunnerSaveTest, TheContinueRoadResumesTheSavedSlotAndAnUnreadableSlotLeavesNoSave) {
  ASSERT_TRUE(support::RunnerBuilt());
  const std::filesystem::path data = support::RunnerTempDir("orvane-runner-save");
  std::filesystem::remove_all(data);
  const std::string args = "--data-dir " + data.string();
  const std::string continueRoad = args + " --input content/input/continue.txt";

  // Starts at a value that is not success, so a status that was never filled in cannot pass for 0.
  int status = -1;
  // This run gets no input file and begins a new game; the slot it writes is what the next run
  // continues from.
  std::string out = RunRunner(args, status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(Has(out, "game: new game in slot 0")) << out;
  EXPECT_TRUE(Has(out, "saved and loaded: slot 0")) << out;
  EXPECT_TRUE(Has(out, "soul level: 1")) << out;
  EXPECT_TRUE(Has(out, "day: 1")) << out;
  EXPECT_TRUE(Has(out, "bodies: 1")) << out;
  EXPECT_TRUE(Has(out, "errors logged: 0")) << out;
  const auto slot = data / orvane::SaveFileStorage::GetSlotFileName(0);
  ASSERT_TRUE(std::filesystem::exists(slot));

  out = RunRunner(continueRoad, status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(Has(out, "game: continued from slot 0")) << out;
  EXPECT_TRUE(Has(out, "saved and loaded: slot 0")) << out;
  EXPECT_TRUE(Has(out, "money: 0")) << out;
  EXPECT_TRUE(Has(out, "bodies: 1")) << out;

  // Slot file and backup both unreadable: the slot reads as empty, the title offers no Continue,
  // and nothing is written over the files.
  for (const auto& file : {slot.string(), orvane::SaveFileStorage::GetBackupPath(slot.string())}) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a save", f);
    std::fclose(f);
  }
  out = RunRunner(continueRoad, status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(Has(out, "save slots at boot: 0 of 8")) << out;
  EXPECT_TRUE(Has(out, "outcome: no save (no game was started)")) << out;
  EXPECT_FALSE(Has(out, "saved and loaded: slot 0")) << out;
  // The ten bytes written above are still the whole file, so the run saved nothing over them, and
  // its status of 0 shows that having no save is an ordinary outcome.
  EXPECT_EQ(std::filesystem::file_size(slot), std::string("not a save").size());
  std::filesystem::remove_all(data);
}

TEST(RunnerSaveTest, UnreadableMasterDataStopsBeforeAnythingIsSaved) {
  ASSERT_TRUE(support::RunnerBuilt(true));
  const std::filesystem::path root = support::RunnerTempDir("orvane-runner-md");
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  // The content is copied so that a table can be removed without harming the original. The
  // relative path needs the test to run from the directory that holds "content".
  std::filesystem::copy("content", root / "content", std::filesystem::copy_options::recursive);
  std::filesystem::remove(root / "content" / "masterdata" / "BodyData.bytes");

  int status = -1;
  const std::string out =
      RunRunner("--frames 2 --content " + (root / "content").string() + " --data-dir " + (root / "data").string(), status);
  EXPECT_NE(status, 0) << out;
  EXPECT_NE(out.find("could not be read"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(root / "data" / orvane::SaveFileStorage::GetSlotFileName(0)));
  std::filesystem::remove_all(root);
}

}  // namespace
