// Saves in a child process that the kernel kills part-way through a file write, then checks that
// every slot and the system save still load, each as its previous or its new content.
//
// The child is this test binary started again with ORVANE_SAVE_CHILD_DIR set: it saves before
// the tests would run and exits. RLIMIT_FSIZE sends it SIGXFSZ at the first write that would take
// a file past the limit, so each limit kills it at another byte of the backup copies and writes.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "save/SaveManager.h"
#include "src/save/service/SaveServiceFixture.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDirVariable = "ORVANE_SAVE_CHILD_DIR";
constexpr const char* kMarkVariable = "ORVANE_SAVE_CHILD_MARK";
constexpr const char* kLimitVariable = "ORVANE_SAVE_CHILD_LIMIT";

// Content of generation mark: sizes differ between generations, so the kill lands in the
// backup copy of the old file as well as in the write of the new one.
std::shared_ptr<GameSaveData> SaveOfMark(int slot, int mark) {
  auto save = std::make_shared<GameSaveData>(slot);
  save->SaveTimeTicks = mark;
  save->StringValue21 = std::string(400 + (mark % 3) * 300 + slot * 10, static_cast<char>('a' + mark % 26));
  save->CollectionListA->assign(static_cast<size_t>(mark % 5) * 40, mark);
  return save;
}

std::shared_ptr<SystemSaveData> SystemOfMark(int mark) {
  auto system = std::make_shared<SystemSaveData>();
  system->Value10 = mark;
  system->LocaleCode = std::string(static_cast<size_t>(mark % 4) * 100, 'x');
  return system;
}

bool MatchesMark(const std::shared_ptr<GameSaveData>& save, int slot, int mark) {
  if (!save || save->SaveTimeTicks != mark) return false;
  const auto expected = SaveOfMark(slot, mark);
  return save->StringValue21 == expected->StringValue21 && save->CollectionListA == expected->CollectionListA;
}

// The child's work: the system save, then the eight slots, as SaveAll does them.
[[noreturn]] void RunChild(const char* dir) {
  engine::Debug::SetConsoleLevel("off");
  const int mark = std::atoi(std::getenv(kMarkVariable));
  engine::Application::SetPersistentDataPath(dir);
  SaveManager::Initialize();
  AllSaves saves{SystemOfMark(mark), {}};
  for (int slot = 0; slot < SaveManager::SlotCount; ++slot) saves.Slots.push_back(SaveOfMark(slot, mark));
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  const auto limit = static_cast<rlim_t>(std::atoll(std::getenv(kLimitVariable)));
  const rlimit fileSize{limit, limit};
  ::setrlimit(RLIMIT_FSIZE, &fileSize);
  const bool ok = SaveManager::SaveAll(saves);
  std::_Exit(ok ? 0 : 3);
}

// Runs before main: a child started by the test does its saves and never reaches the tests.
const bool kIsChild = [] {
  if (const char* dir = std::getenv(kDirVariable)) RunChild(dir);
  return false;
}();

struct ChildResult {
  bool killed = false;
  int exitCode = -1;
};

ChildResult RunSavingChild(const std::string& dir, int mark, long long limit) {
  std::vector<std::string> env = {std::string(kDirVariable) + "=" + dir,
                                  std::string(kMarkVariable) + "=" + std::to_string(mark),
                                  std::string(kLimitVariable) + "=" + std::to_string(limit)};
  std::vector<char*> envp;
  for (auto& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string self = fs::read_symlink("/proc/self/exe").string();
  char* argv[] = {self.data(), nullptr};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execve(argv[0], argv, envp.data());
    std::_Exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ChildResult result;
  if (WIFSIGNALED(status)) {
    result.killed = WTERMSIG(status) == SIGXFSZ;
    result.exitCode = -WTERMSIG(status);
  } else {
    result.exitCode = WEXITSTATUS(status);
  }
  return result;
}

class SaveCrashTest : public testing::SaveFolderTest {};

TEST_F(SaveCrashTest, EverySlotLoadsAsItsPreviousOrItsNewContentAfterAKillDuringTheWrite) {
  ASSERT_FALSE(kIsChild);
  ASSERT_TRUE(SaveManager::Initialize());
  SaveFileStorage& storage = static_cast<SaveFileStorage&>(SaveManager::Storage());

  AllSaves first{SystemOfMark(0), {}};
  for (int slot = 0; slot < SaveManager::SlotCount; ++slot) first.Slots.push_back(SaveOfMark(slot, 0));
  ASSERT_TRUE(storage.SaveAll(first));
  std::vector<int> current(SaveManager::SlotCount, 0);
  int currentSystem = 0;

  long long largest = 0;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    largest = std::max<long long>(largest, static_cast<long long>(entry.file_size()));
  }
  int killed = 0;
  int completed = 0;
  int mark = 1;
  // Limits from nothing to past the largest file, in steps that fall on every block offset.
  for (long long limit = 0; limit <= largest + 600; limit += 37, ++mark) {
    SCOPED_TRACE("limit " + std::to_string(limit) + ", mark " + std::to_string(mark));
    const ChildResult child = RunSavingChild(folder_, mark, limit);
    ASSERT_TRUE(child.killed || child.exitCode == 0) << "child ended with " << child.exitCode;
    child.killed ? ++killed : ++completed;

    std::shared_ptr<SystemSaveData> system;
    ASSERT_TRUE(storage.TryLoadSystem(system));
    ASSERT_TRUE(system->Value10 == currentSystem || system->Value10 == mark) << system->Value10;
    currentSystem = system->Value10;
    for (int slot = 0; slot < SaveManager::SlotCount; ++slot) {
      std::shared_ptr<GameSaveData> save;
      ASSERT_TRUE(storage.TryLoad(slot, save)) << "slot " << slot;
      const bool previous = MatchesMark(save, slot, current[slot]);
      ASSERT_TRUE(previous || MatchesMark(save, slot, mark)) << "slot " << slot << " holds " << save->SaveTimeTicks;
      if (!previous) current[slot] = mark;
      if (!child.killed) {
        ASSERT_EQ(current[slot], mark);
      }
    }
  }
  EXPECT_GT(killed, 20);
  EXPECT_GT(completed, 0);
  // A killed write leaves at most its temporary file behind, never a damaged save.
  EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 0u);
}

}  // namespace
}  // namespace orvane
