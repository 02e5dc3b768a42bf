#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "foundation/core/cipher/AesCipher.h"
#include "save/ISaveStorage.h"
#include "save/SaveStorageOptions.h"

namespace orvane {

// The save files in the user data folder: one enciphered file per slot with a backup copy of its
// previous content, and one system save file. Key and IV come from each file's own name.
// Files are replaced through a temporary file in the same folder, flushed and renamed over the
// old one, so an interrupted write leaves the previous file whole. A slot file that is missing,
// is no file (a folder in its place), is larger than MaxFileSize or does not read is replaced
// by its backup.
class SaveFileStorage : public ISaveStorage {
public:
  static constexpr std::int32_t Iterations = 1000;
  static constexpr const char* BackupSuffix = ".bak";
  static constexpr const char* TemporarySuffix = ".tmp";
  static constexpr const char* SystemFileName = "system.dat";
  // No save reaches this size: a larger file is refused unread, as a damaged one is.
  static constexpr std::uintmax_t MaxFileSize = 16u * 1024u * 1024u;

  explicit SaveFileStorage(const SaveStorageOptions& options);

  // The user data folder, read once.
  static const std::string& Directory();
  // The next use takes the persistent data path from the engine again (tests).
  static void ResetDirectoryForTests();
  std::int32_t SlotCount() const { return slotCount_; }

  bool Initialize() override { return true; }
  bool TryLoadAll(AllSaves& saves) override;
  task::Task<AllSaves> LoadAllAsync() override;
  bool SaveAll(const AllSaves& saves) override;
  task::Task<bool> SaveAllAsync(const AllSaves& saves) override;
  bool TryLoadSystem(std::shared_ptr<SystemSaveData>& system) override;
  task::Task<std::shared_ptr<SystemSaveData>> ReadSystemSaveAsync() override;
  bool SaveSystem(const std::shared_ptr<SystemSaveData>& system) override;
  task::Task<bool> SaveSystemAsync(const std::shared_ptr<SystemSaveData>& system) override;
  bool TryLoad(std::int32_t slot, std::shared_ptr<GameSaveData>& save) override;
  task::Task<std::shared_ptr<GameSaveData>> ReadGameSaveAsync(std::int32_t slot) override;
  bool Save(const std::shared_ptr<GameSaveData>& save) override;
  task::Task<bool> SaveAsync(const std::shared_ptr<GameSaveData>& save) override;

  static std::string GetSlotFileName(std::int32_t slot);
  static std::string GetBackupPath(const std::string& path);
  // The slot file name of a game save; the system save file name for anything else.
  static std::string GetFileName(const ISaveBuffer* data);

  // Serialises data, then enciphers and writes its file on a worker.
  task::Task<bool> WriteFileAsync(const std::shared_ptr<ISaveBuffer>& data, bool makeBackup);
  // Copies the named file to its backup path, replacing the old backup; nothing when the file
  // does not exist or is no file. std::runtime_error on failure.
  void BackupFile(const std::string& fileName);

  bool Encrypt(std::span<const std::uint8_t> payload, const std::string& password, const std::string& salt,
               std::vector<std::uint8_t>& cipherText);
  bool Decrypt(std::span<const std::uint8_t> cipherText, const std::string& password, const std::string& salt,
               std::vector<std::uint8_t>& payload);

  // Key texts of a file: its name without folder and extension, and that text reversed.
  static std::string PasswordOf(const std::string& path);
  static std::string SaltOf(const std::string& path);

private:
  std::shared_ptr<GameSaveData> ReadGameSave(std::int32_t slot);
  std::shared_ptr<SystemSaveData> ReadSystemSave();
  // Serialises data on the calling thread; null payload when data is null or fails to serialise.
  static SaveBufferPtr SerializeFor(ISaveBuffer* data);
  bool WriteFile(const std::string& fileName, const SaveBufferPtr& payload, bool makeBackup);
  void ReadSlotsFrom(std::int32_t slot, std::shared_ptr<AllSaves> saves,
                     task::TaskCompletionSource<AllSaves> source);

  // One writer per file at a time: the blocking forms bypass the service's busy flag.
  std::mutex& FileLock(const std::string& fileName);

  std::int32_t slotCount_;
  std::mutex fileLocksMutex_;
  std::map<std::string, std::unique_ptr<std::mutex>> fileLocks_;
  std::mutex cipherMutex_;
  AesCipher cipher_;
};

}  // namespace orvane
