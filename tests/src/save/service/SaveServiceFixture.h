#pragma once

// A user data folder of its own per test, and stepping frames until a save task ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "save/SaveFileStorage.h"
#include "task/Task.h"
#include "support/WorkerWaits.h"

namespace orvane::testing {

inline std::string MakeDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvane-save-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// Steps frames until the task has ended (its file work runs on a worker), then gives its result;
// throws, failing the test, when it has not ended within the bound.
template <class T>
T Await(const task::Task<T>& task) {
  if (!support::StepUntilDone([&] { return task.IsCompleted(); }, "the save task"))
    throw std::runtime_error("the save task did not end");
  return task.GetResult();
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SaveFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = MakeDataFolder();
    engine::Application::SetPersistentDataPath(folder_);
    ASSERT_EQ(SaveFileStorage::Directory(), folder_);
    engine::Debug::ClearCaptured();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string PathOf(const std::string& fileName) const { return (std::filesystem::path(folder_) / fileName).string(); }
  std::string SlotPath(int slot) const { return PathOf(SaveFileStorage::GetSlotFileName(slot)); }
  std::string BackupPath(int slot) const { return SaveFileStorage::GetBackupPath(SlotPath(slot)); }

  std::string folder_;
};

}  // namespace orvane::testing
