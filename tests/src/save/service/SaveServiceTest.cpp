/*
 * Runs the static SaveManager, and the SaveFileStorage beneath it, against real files in a folder
 * made for the test. The usual path is to write a save carrying a known mark, damage or delete
 * files directly on disk, then load and tell from the mark which file was read. Asynchronous forms
 * go through Await, which steps frames until the task ends, while blocking forms answer at once.
 * The cached slot list and the captured log are shared state, so several tests clear the log right
 * before the load whose lines they count. The last test stands outside the fixture because it
 * needs a manager that has not been initialised.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Debug.h"
#include "foundation/core/cipher/SaveCipher.h"
#include "save/SaveManager.h"
#include "save/format/SaveBufferReader.h"
#include "src/save/service/SaveServiceFixture.h"
#include "support/WorkerWaits.h"

namespace orvane {
namespace {

using engine::Debug;
using engine::LogType;
using testing::Await;
namespace fs = std::filesystem;

// The mark is stored twice, as the tick field and as a text entry, so a test can check that both a
// plain field and a text survive the round trip.
std::shared_ptr<GameSaveData> MakeSave(int slot, std::int64_t mark) {
  auto save = std::make_shared<GameSaveData>(slot);
  save->SaveTimeTicks = mark;
  save->SetTextA("mark", std::to_string(mark));
  return save;
}

// Null maps to -1, so marks must not be negative. A save with mark 0 stays distinct from a missing
// one, which the test that gives slot 0 the mark 0 relies on.
std::int64_t MarkOf(const std::shared_ptr<GameSaveData>& save) { return save ? save->SaveTimeTicks : -1; }

class SaveServiceTest : public testing::SaveFolderTest {
protected:
  // The base class points the data path at the test's own folder first, so the manager is
  // initialised with that folder already in place.
  void SetUp() override {
    SaveFolderTest::SetUp();
    ASSERT_TRUE(SaveManager::Initialize());
  }

  // Uses the asynchronous form, which also writes its result into the cache, null included. Tests
  // that must leave the cache alone call TryLoad instead.
  std::shared_ptr<GameSaveData> LoadSlot(int slot) { return Await(SaveManager::LoadAsync(slot)); }
};

TEST_F(SaveServiceTest, InitializeTwiceKeepsTheCache) {
  ASSERT_TRUE(SaveManager::IsInitialized());
  auto slots = SaveManager::Slots();
  ASSERT_EQ(slots->size(), 8u);
  ASSERT_TRUE(SaveManager::Save(MakeSave(2, 20)));
  EXPECT_TRUE(SaveManager::Initialize());
  // Compares the pointers, not the contents: a second Initialize must keep the same list object,
  // as callers may be holding it.
  EXPECT_EQ(SaveManager::Slots(), slots);
  EXPECT_EQ(MarkOf((*slots)[2]), 20);
}

TEST_F(SaveServiceTest, MissingSlotGivesNullWithoutALogLine) {
  ASSERT_TRUE(SaveManager::Save(MakeSave(3, 30)));
  fs::remove(SlotPath(3));
  std::shared_ptr<GameSaveData> save;
  // Asks the storage directly, below the manager and its cache, so a miss is checked at both
  // levels.
  EXPECT_FALSE(SaveManager::Storage().TryLoad(4, save));

  EXPECT_FALSE(SaveManager::TryLoad(4, save));
  EXPECT_EQ(LoadSlot(4), nullptr);
  EXPECT_EQ((*SaveManager::Slots())[4], nullptr);
  // A slot with neither file nor backup is an ordinary empty slot and logs nothing, unlike a
  // deleted slot file whose backup still exists, which gives warnings.
  EXPECT_EQ(Debug::CountOf(LogType::Warning) + Debug::CountOf(LogType::Error) + Debug::CountOf(LogType::Exception), 0u);

  // The sync form leaves the cache as it was; the async one stores the null.
  EXPECT_NE((*SaveManager::Slots())[3], nullptr);
  EXPECT_EQ(LoadSlot(3), nullptr);  // only the slot file was deleted, and there is no backup yet
  EXPECT_EQ((*SaveManager::Slots())[3], nullptr);
}

TEST_F(SaveServiceTest, FirstSaveWritesNoBackupAndLaterSavesKeepThePreviousContent) {
  EXPECT_TRUE(Await(SaveManager::SaveAsync(MakeSave(1, 10))));
  EXPECT_TRUE(fs::exists(SlotPath(1)));
  EXPECT_FALSE(fs::exists(BackupPath(1)));
  // Raw file bytes are kept rather than a loaded save, so the backup is shown to be the previous
  // file byte for byte.
  const auto first = testing::ReadBytes(SlotPath(1));

  EXPECT_TRUE(Await(SaveManager::SaveAsync(MakeSave(1, 11))));
  EXPECT_EQ(testing::ReadBytes(BackupPath(1)), first);
  const auto second = testing::ReadBytes(SlotPath(1));
  EXPECT_TRUE(Await(SaveManager::SaveAsync(MakeSave(1, 12))));
  EXPECT_EQ(testing::ReadBytes(BackupPath(1)), second);  // the old backup is replaced
  EXPECT_EQ(MarkOf(LoadSlot(1)), 12);
  EXPECT_EQ(MarkOf((*SaveManager::Slots())[1]), 12);
  // Saves go through a temporary file beside the slot file; after three of them none may be left
  // behind.
  for (const auto& entry : fs::directory_iterator(folder_)) {
    EXPECT_NE(entry.path().extension(), SaveFileStorage::TemporarySuffix) << entry.path();
  }
}

// A damaged slot file falls back to the backup, which holds the previous save.
TEST_F(SaveServiceTest, DamagedOrMissingSlotFileIsReadFromItsBackup) {
  // The warning count is exact per damage: a deleted slot file gives two warnings on the way to
  // its backup, the other kinds of damage give one.
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
    size_t warnings;
  };
  const std::vector<Case> cases = {
      {"cut to a partial block", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 5); }, 1},
      {"emptied", [](const std::string& p) { fs::resize_file(p, 0); }, 1},
      {"deleted", [](const std::string& p) { fs::remove(p); }, 2},
      {"enciphered garbage",
       [](const std::string& p) {
         // Deciphers with the slot's key, but is no save: the verifier rejects it.
         AesCipher cipher;
         const std::vector<std::uint8_t> junk(200, 0x7F);
         testing::WriteBytes(p, SaveCipher::Encrypt(cipher, junk, SaveFileStorage::PasswordOf(p),
                                                    SaveFileStorage::SaltOf(p), SaveFileStorage::Iterations));
       },
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two saves are needed for a backup: the first only creates the slot file, the second moves
    // mark 50 into the backup and leaves 51 in the slot. Reading 50 afterwards proves that the
    // backup was used.
    ASSERT_TRUE(SaveManager::Save(MakeSave(5, 50)));
    ASSERT_TRUE(SaveManager::Save(MakeSave(5, 51)));
    c.damage(SlotPath(5));
    // Cleared after the damage and before the load, so the counts below cover the load alone.
    Debug::ClearCaptured();
    const auto save = LoadSlot(5);
    EXPECT_EQ(MarkOf(save), 50);
    EXPECT_EQ(save->GetTextA("mark"), "50");
    EXPECT_EQ(Debug::CountOf(LogType::Warning), c.warnings);
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "Save slot 5"));
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 0u);
    // Both files go, so the next case starts from an empty slot. fs::remove returns false for a
    // path that does not exist instead of throwing, so this also suits the deleted case.
    fs::remove(SlotPath(5));
    fs::remove(BackupPath(5));
  }
}

// A file larger than any save is refused unread like a damaged one; a folder in a save file's
// place counts as a missing file. Either way the slot's backup is read.
TEST_F(SaveServiceTest, OversizedOrFolderSlotFileIsReadFromItsBackup) {
  // Creates an empty file and stretches it to one byte past the limit, so the boundary is tested
  // without building the content in memory. The temporary stream closes at the end of its
  // statement, before the resize.
  const auto oversize = [](const std::string& p) {
    fs::remove(p);
    std::ofstream(p, std::ios::binary).flush();
    fs::resize_file(p, SaveFileStorage::MaxFileSize + 1);
  };
  // The inner folder makes the directory non-empty, so a plain remove or a rename over it fails;
  // this is also why the cleanup needs remove_all.
  const auto folder = [](const std::string& p) {
    fs::remove(p);
    fs::create_directories(fs::path(p) / "inner");
  };
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
    const char* logged;
    LogType type;
  };
  for (const Case& c : std::vector<Case>{{"oversized", oversize, "more than any save", LogType::Error},
                                         {"a folder", folder, "is not a file; treated as missing", LogType::Warning}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SaveManager::Save(MakeSave(5, 50)));
    ASSERT_TRUE(SaveManager::Save(MakeSave(5, 51)));
    c.damage(SlotPath(5));
    Debug::ClearCaptured();
    EXPECT_EQ(MarkOf(LoadSlot(5)), 50);
    EXPECT_TRUE(Debug::Contains(c.type, c.logged));
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "Save slot 5: loaded from its backup"));
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 0u);

    // Without a backup there is no save; an oversized backup is refused as well.
    fs::remove(BackupPath(5));
    EXPECT_EQ(LoadSlot(5), nullptr);
    oversize(BackupPath(5));
    Debug::ClearCaptured();
    EXPECT_EQ(LoadSlot(5), nullptr);
    // In the folder case this line can only come from the backup, as a folder in the slot's place
    // logs a warning instead.
    EXPECT_TRUE(Debug::Contains(LogType::Error, "more than any save"));
    fs::remove_all(SlotPath(5));
    fs::remove(BackupPath(5));
  }

  // A folder in the slot file's place with no backup is a missing slot, and a save leaves the folder.
  fs::create_directories(SlotPath(4));
  EXPECT_EQ(LoadSlot(4), nullptr);
  EXPECT_EQ(Debug::CountOf(LogType::Exception), 0u);
  // The save reports failure through its result rather than by throwing, and the folder must not
  // be moved to the backup path either.
  EXPECT_FALSE(SaveManager::Save(MakeSave(4, 40)));
  EXPECT_TRUE(fs::is_directory(SlotPath(4)));
  EXPECT_FALSE(fs::exists(BackupPath(4)));
}

TEST_F(SaveServiceTest, OversizedOrFolderSystemSaveGivesNull) {
  ASSERT_TRUE(SaveManager::SaveSystem(Await(SystemSaveData::CreateDefaultAsync())));
  fs::resize_file(PathOf("system.dat"), SaveFileStorage::MaxFileSize + 1);
  EXPECT_EQ(Await(SaveManager::LoadSystemAsync()), nullptr);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "more than any save"));
  // The file has to go first, since create_directories cannot make a folder where a regular file
  // stands.
  fs::remove(PathOf("system.dat"));
  fs::create_directories(PathOf("system.dat"));
  Debug::ClearCaptured();
  EXPECT_EQ(Await(SaveManager::LoadSystemAsync()), nullptr);
  EXPECT_TRUE(Debug::Contains(LogType::Warning, "is not a file; treated as missing"));
  EXPECT_EQ(Debug::CountOf(LogType::Exception), 0u);
}

TEST_F(SaveServiceTest, UnreadableSlotAndBackupGiveNull) {
  ASSERT_TRUE(SaveManager::Save(MakeSave(6, 60)));
  fs::resize_file(SlotPath(6), 7);
  // Only one save was made, so there is no backup, and the failed fallback accounts for the single
  // logged exception.
  EXPECT_EQ(LoadSlot(6), nullptr);  // no backup: the read of it fails and is logged
  EXPECT_EQ(Debug::CountOf(LogType::Exception), 1u);

  ASSERT_TRUE(SaveManager::Save(MakeSave(6, 61)));
  ASSERT_TRUE(SaveManager::Save(MakeSave(6, 62)));
  // 4096 bytes are 256 whole AES blocks of 16, so the length alone gives no reason to refuse the
  // file. The formula gives the same bytes on each run: 7, 138, then 269, which wraps to 13.
  std::vector<std::uint8_t> noise(4096);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 131 + 7);
  testing::WriteBytes(SlotPath(6), noise);
  testing::WriteBytes(BackupPath(6), noise);
  EXPECT_EQ(LoadSlot(6), nullptr);
  EXPECT_FALSE(SaveManager::IsBusy());
}

TEST_F(SaveServiceTest, SavedFileDeciphersWithTheCipherRoutineAlone) {
  auto save = MakeSave(7, 70);
  ASSERT_TRUE(Await(SaveManager::SaveAsync(save)));
  const std::string path = SlotPath(7);
  EXPECT_EQ(fs::path(path).filename(), "save7.dat");
  AesCipher cipher;
  // Password, salt and iteration count are written out instead of being taken from
  // SaveFileStorage. A change to how the key is derived then fails here, where a round trip
  // through the manager would still pass while files already on disk became unreadable.
  const auto payload = SaveCipher::Decrypt(cipher, testing::ReadBytes(path), "save7", "7evas", 1000);
  EXPECT_EQ(payload, *save->Buffer());
  const auto form = SaveBufferReader::ReadSaveDataBuffer(payload);
  ASSERT_TRUE(form.has_value());
  EXPECT_EQ(form->SaveTimeTicks, 70);

  auto system = std::make_shared<SystemSaveData>();
  system->LocaleCode = "de";
  ASSERT_TRUE(Await(SaveManager::SaveSystemAsync(system)));
  const auto systemPayload = SaveCipher::Decrypt(cipher, testing::ReadBytes(PathOf("system.dat")), "system", "metsys", 1000);
  EXPECT_EQ(SaveBufferReader::ReadSystemSaveDataBuffer(systemPayload)->LocaleCode, "de");
}

TEST_F(SaveServiceTest, SystemSaveMissingOrUnreadableGivesNullAndRoundTrips) {
  EXPECT_EQ(Await(SaveManager::LoadSystemAsync()), nullptr);
  std::shared_ptr<SystemSaveData> system;
  EXPECT_FALSE(SaveManager::TryLoadSystem(system));

  auto written = Await(SystemSaveData::CreateDefaultAsync());
  // Saved twice because a slot would have a backup after its second save; the system file gets
  // none.
  ASSERT_TRUE(SaveManager::SaveSystem(written));
  ASSERT_TRUE(SaveManager::SaveSystem(written));
  EXPECT_FALSE(fs::exists(SaveFileStorage::GetBackupPath(PathOf("system.dat"))));
  const auto read = Await(SaveManager::LoadSystemAsync());
  ASSERT_NE(read, nullptr);
  // The casts pick the comparison of the base buffer type, so field values are compared and not
  // the two pointers.
  EXPECT_EQ(static_cast<const SystemSaveDataBufferT&>(*read), static_cast<const SystemSaveDataBufferT&>(*written));

  fs::resize_file(PathOf("system.dat"), 9);
  Debug::ClearCaptured();
  EXPECT_EQ(Await(SaveManager::LoadSystemAsync()), nullptr);
  // A system file too short to decipher gives null without a log line, whereas an oversized one
  // logs an error.
  EXPECT_EQ(Debug::Captured().size(), 0u);
}

TEST_F(SaveServiceTest, NullSaveIsRefusedQuietly) {
  EXPECT_FALSE(Await(SaveManager::SaveAsync(nullptr)));
  EXPECT_FALSE(SaveManager::Save(nullptr));
  EXPECT_EQ(Debug::Captured().size(), 0u);
  EXPECT_TRUE(fs::is_empty(folder_));
  EXPECT_FALSE(SaveManager::IsBusy());
}

TEST_F(SaveServiceTest, SaveAllWritesTheSystemFirstAndFailsOnANullSlot) {
  AllSaves saves{std::make_shared<SystemSaveData>(), {}};
  for (int slot = 0; slot < 8; ++slot) saves.Slots.push_back(slot == 4 ? nullptr : MakeSave(slot, 100 + slot));
  EXPECT_FALSE(Await(SaveManager::SaveAllAsync(saves)));
  EXPECT_TRUE(fs::exists(PathOf("system.dat")));
  // Slots 5 to 7 come after the null one and are still written: a null slot fails the call as a
  // whole but does not stop it.
  for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(fs::exists(SlotPath(slot)), slot != 4) << slot;
  // The cache is filled only when the whole call succeeds, so even the seven slots that were
  // written stay null in it.
  for (const auto& cached : *SaveManager::Slots()) EXPECT_EQ(cached, nullptr);

  saves.Slots[4] = MakeSave(4, 104);
  EXPECT_TRUE(SaveManager::SaveAll(saves));
  EXPECT_EQ(MarkOf((*SaveManager::Slots())[4]), 104);
  // Slot 0 was already written by the failed call, so this second write leaves a backup.
  EXPECT_TRUE(fs::exists(BackupPath(0)));

  // A failed system save stops before any slot is written.
  saves.System = nullptr;
  saves.Slots = {MakeSave(0, 900)};
  EXPECT_FALSE(Await(SaveManager::SaveAllAsync(saves)));
  // Slot 0 still has mark 100 and not 900, which shows that the slot was never reached.
  EXPECT_EQ(MarkOf(LoadSlot(0)), 100);
}

TEST_F(SaveServiceTest, LoadAllReadsEightSlotsAndRefreshFillsTheCache) {
  for (int slot : {0, 3, 7}) ASSERT_TRUE(SaveManager::Save(MakeSave(slot, slot)));
  ASSERT_TRUE(SaveManager::SaveSystem(std::make_shared<SystemSaveData>()));
  // Cached entries of slots without files are overwritten with nulls.
  (*std::const_pointer_cast<SaveManager::SlotList>(SaveManager::Slots()))[5] = MakeSave(5, 5);

  const auto view = Await(SaveManager::LoadAllAsync());
  // The task hands back the cache list itself, so the view and Slots() are the same object.
  EXPECT_EQ(view, SaveManager::Slots());
  for (int slot = 0; slot < 8; ++slot) {
    EXPECT_EQ(MarkOf((*view)[slot]), (slot == 0 || slot == 3 || slot == 7) ? slot : -1) << slot;
  }

  const AllSaves all = Await(SaveManager::RefreshAllSlotsAsync());
  ASSERT_NE(all.System, nullptr);
  ASSERT_EQ(all.Slots.size(), 8u);
  // Pointer equality again: the cache and the returned set share the same save objects.
  EXPECT_EQ((*SaveManager::Slots())[3], all.Slots[3]);

  AllSaves sync;
  EXPECT_TRUE(SaveManager::RefreshAllSlots(sync));
  EXPECT_EQ(MarkOf(sync.Slots[7]), 7);
  EXPECT_EQ((*SaveManager::Slots())[7], sync.Slots[7]);

  SaveFileStorage single(SaveStorageOptions{0});
  // A requested count of 0 is raised to 1, so a storage has at least one slot.
  EXPECT_EQ(single.SlotCount(), 1);
  EXPECT_EQ(Await(single.LoadAllAsync()).Slots.size(), 1u);
}

TEST_F(SaveServiceTest, OneAsynchronousOperationAtATime) {
  const auto first = SaveManager::SaveAsync(MakeSave(1, 1));
  const auto second = SaveManager::SaveAsync(MakeSave(2, 2));
  EXPECT_TRUE(SaveManager::IsBusy());
  ASSERT_TRUE(support::StepUntilDone(
      [&] {
        // Runs on each poll, ahead of the completion check, so the second save is seen not to
        // write while the first is still going.
        EXPECT_FALSE(fs::exists(SlotPath(2)));
        return first.IsCompleted();
      },
      "the first save"));
  EXPECT_FALSE(second.IsCompleted());
  EXPECT_TRUE(Await(second));
  EXPECT_TRUE(fs::exists(SlotPath(2)));
  EXPECT_FALSE(SaveManager::IsBusy());
}

TEST_F(SaveServiceTest, FailedOperationLeavesTheServiceFree) {
  const auto outside = SaveManager::SaveAsync(MakeSave(9, 9));
  // Slots run from 0 to 7. The asynchronous form does not throw at the call; it returns a task
  // that has already ended and holds the exception until GetResult. The blocking form below throws
  // directly.
  ASSERT_TRUE(outside.IsCompleted());
  EXPECT_THROW(outside.GetResult(), std::out_of_range);
  EXPECT_FALSE(SaveManager::IsBusy());
  EXPECT_TRUE(fs::is_empty(folder_));  // refused before anything was written
  EXPECT_THROW(Await(SaveManager::LoadAsync(-1)), std::out_of_range);
  EXPECT_THROW(SaveManager::Save(MakeSave(8, 8)), std::out_of_range);
  EXPECT_FALSE(SaveManager::IsBusy());

  // A temporary file that cannot be created (a folder stands in its place): the write fails and
  // is logged, the slot keeps its content and the service stays usable.
  ASSERT_TRUE(SaveManager::Save(MakeSave(1, 1)));
  fs::create_directory(SlotPath(1) + SaveFileStorage::TemporarySuffix);
  EXPECT_FALSE(Await(SaveManager::SaveAsync(MakeSave(1, 3))));
  // Exactly one also shows that the out-of-range calls above logged no exception.
  EXPECT_EQ(Debug::CountOf(LogType::Exception), 1u);
  EXPECT_FALSE(SaveManager::IsBusy());
  EXPECT_EQ(MarkOf(LoadSlot(1)), 1);
  fs::remove(SlotPath(1) + SaveFileStorage::TemporarySuffix);
  EXPECT_TRUE(Await(SaveManager::SaveAsync(MakeSave(1, 2))));
}

// The blocking forms bypass the busy flag: writes of one file from two threads still end whole.
TEST_F(SaveServiceTest, BlockingSaveDuringAnAsynchronousSaveOfTheSameSlot) {
  // The asynchronous save carries an even mark and the blocking one the next odd mark, 6 and 7 in
  // round 3. Either may finish last, so both are accepted on loading.
  for (int round = 0; round < 20; ++round) {
    const auto pending = SaveManager::SaveAsync(MakeSave(1, 2 * round));
    EXPECT_TRUE(SaveManager::Save(MakeSave(1, 2 * round + 1)));
    EXPECT_TRUE(Await(pending));
    const auto mark = MarkOf(LoadSlot(1));
    EXPECT_TRUE(mark == 2 * round || mark == 2 * round + 1) << mark;
  }
  // A mixed or cut file would have been read from its backup with a warning, so an empty count
  // means that the slot file itself was whole in each round.
  EXPECT_EQ(Debug::CountOf(LogType::Exception) + Debug::CountOf(LogType::Warning), 0u);
}

// A plain TEST, because the fixture's SetUp would initialise the manager.
TEST(SaveServiceBeforeInitialize, EveryOperationFailsAndNothingStaysBusy) {
  EXPECT_FALSE(SaveManager::IsInitialized());
  EXPECT_EQ(SaveManager::Slots(), nullptr);
  EXPECT_THROW(SaveManager::EnsureInitialized(), std::logic_error);
  std::shared_ptr<GameSaveData> save;
  EXPECT_THROW(SaveManager::TryLoad(0, save), std::logic_error);
  EXPECT_THROW(SaveManager::Save(MakeSave(0, 0)), std::logic_error);
  const auto load = SaveManager::LoadAsync(0);
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_THROW(load.GetResult(), std::logic_error);
  EXPECT_FALSE(SaveManager::IsBusy());
}

}  // namespace
}  // namespace orvane
