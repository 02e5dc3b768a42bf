/*
 * Keeps game saves and the system save as enciphered files, one per slot plus one for the system,
 * and reads them back. A save is serialised before any worker gets it, enciphered with a key made
 * from its file name, written to a temporary file and renamed over the old one. For a game save
 * the old file first becomes the backup, which reading turns to when the slot file is missing or
 * does not decode. One lock per file name covers backup and write together, and another guards the
 * shared cipher object. The async variants run the same file routines on worker threads.
 */
#include "save/SaveFileStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "foundation/core/cipher/SaveCipher.h"
#include "foundation/core/text/ReadOnceText.h"
#include "task/ThreadPool.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSlotFileFormat = "save{}.dat";
constexpr const char* kSlotMissingFormat = "Save slot {}: the slot file is missing, reading its backup";
constexpr const char* kLoadedFromBackupFormat = "Save slot {}: loaded from its backup";
constexpr const char* kUnreadableSlotFormat = "Save slot {}: the save data is unreadable";
constexpr const char* kUnreadableSystem = "System save: the save data is unreadable";
constexpr const char* kBackupLine = "Save backup: ";
constexpr const char* kWriteLine = "Save write: ";

std::string Combine(const std::string& fileName) { return (fs::path(SaveFileStorage::Directory()) / fileName).string(); }

// Takes its reason from errno, so it has to be called right after the system call that failed.
std::runtime_error IoError(const std::string& what, const std::string& path) {
  return std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

constexpr const char* kNotAFileFormat = "Save file {} is not a file; treated as missing";
constexpr const char* kTooLargeFormat = "Save file {} holds {} bytes, more than any save ({}); not read";

// What stands at a save file's path. Anything but a regular file (a folder, a socket) counts as
// missing; a file above the size limit is refused before it is read.
enum class FileState { Missing, TooLarge, Present };

FileState StateOf(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // A path whose status cannot be determined ends up as Missing too, since the error is not thrown
  // but leaves a status that is not a regular file.
  if (!fs::exists(status)) return FileState::Missing;
  if (!fs::is_regular_file(status)) {
    engine::Debug::LogWarningFormat(kNotAFileFormat, path);
    return FileState::Missing;
  }
  const std::uintmax_t size = fs::file_size(path, ec);
  // A failed size query still counts as Present; ReadAll applies the limit again while reading.
  if (!ec && size > SaveFileStorage::MaxFileSize) {
    engine::Debug::LogErrorFormat(kTooLargeFormat, path, size, SaveFileStorage::MaxFileSize);
    return FileState::TooLarge;
  }
  return FileState::Present;
}

// The whole file, never more than the size limit (a file that grew past it since it was looked at
// is refused too).
SaveBytes ReadAll(const std::string& path) {
  std::error_code ec;
  if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) throw std::runtime_error("Could not read " + path + ": not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IoError("Could not open", path);
  SaveBytes bytes;
  char chunk[65536];
  while (in) {
    in.read(chunk, sizeof chunk);
    // The last read normally comes up short and sets the fail state, yet gcount still tells how
    // much arrived, so the bytes are appended before the loop tests the stream. A 70000-byte file
    // arrives as 65536 and then 4464 bytes.
    bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    if (bytes.size() > SaveFileStorage::MaxFileSize)
      throw std::runtime_error(fmt::format(kTooLargeFormat, path, bytes.size(), SaveFileStorage::MaxFileSize));
  }
  // Reaching the end of the file also stops the loop; only bad() marks a real read error.
  if (in.bad()) throw IoError("Could not read", path);
  return bytes;
}

// Owns one descriptor and closes it on every way out, exceptions included. A negative value from a
// failed open is held but never closed.
class FileDescriptor {
public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

private:
  int fd_;
};

// Writes the bytes to a temporary file next to path and flushes it to the disk; gives its path.
std::string WriteTemporary(const std::string& path, std::span<const std::uint8_t> bytes) {
  fs::create_directories(fs::path(path).parent_path());
  const std::string temporary = path + SaveFileStorage::TemporarySuffix;
  // A fresh file: one left behind by an interrupted save may be a second link to a save file.
  ::unlink(temporary.c_str());
  // O_EXCL makes the open fail if the name exists again after the unlink, so the bytes can only go
  // into a newly created file. The temporary name is fixed for each path, hence two writers of one
  // path must not run together; WriteFile's file lock sees to that.
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (file.get() < 0) throw IoError("Could not create", temporary);
  std::size_t written = 0;
  while (written < bytes.size()) {
    // write may take fewer bytes than offered: if 60 of 100 are accepted, the next round offers
    // the remaining 40. An interrupted call has written nothing and is simply repeated.
    const ssize_t n = ::write(file.get(), bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw IoError("Could not write", temporary);
    }
    written += static_cast<std::size_t>(n);
  }
  // The content must be on the disk before the caller renames the file; otherwise a power loss
  // could leave the final name pointing at incomplete data.
  if (::fsync(file.get()) != 0) throw IoError("Could not flush", temporary);
  // Closed by hand because close can report an error, which the destructor would drop. release()
  // hands the descriptor over first, so it is not closed twice.
  if (::close(file.release()) != 0) throw IoError("Could not close", temporary);
  return temporary;
}

void MoveOver(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) throw IoError("Could not replace", to);
}

// The renames reach the disk with the folder.
void SyncFolder(const std::string& path) {
  FileDescriptor folder(::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Done as far as possible: the file has already been replaced at this point, so a failure here
  // is not reported.
  if (folder.get() >= 0) ::fsync(folder.get());
}

// Replaces path by a file holding the bytes: a reader sees the old file or the new one, never a
// part of either, and the old file's content is never touched.
void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  MoveOver(WriteTemporary(path, bytes), path);
  SyncFolder(path);
}

}  // namespace

// A count of zero or less becomes 1, so the loops over the slots have at least slot 0.
SaveFileStorage::SaveFileStorage(const SaveStorageOptions& options) : slotCount_(std::max(1, options.SlotCount)) {}

namespace {
ReadOnceText& DirectoryOnce() {
  static ReadOnceText directory([] { return engine::Application::persistentDataPath(); });
  return directory;
}
}  // namespace

const std::string& SaveFileStorage::Directory() { return DirectoryOnce().Get(); }

void SaveFileStorage::ResetDirectoryForTests() { DirectoryOnce().Reset(); }

std::string SaveFileStorage::GetSlotFileName(std::int32_t slot) { return fmt::format(kSlotFileFormat, slot); }

std::string SaveFileStorage::GetBackupPath(const std::string& path) { return path + BackupSuffix; }

std::string SaveFileStorage::GetFileName(const ISaveBuffer* data) {
  // The cast gives null both for a null pointer and for any other kind of buffer, so both get the
  // system file's name. ReadSystemSave relies on this when it passes nullptr.
  if (const auto* game = dynamic_cast<const GameSaveData*>(data)) return GetSlotFileName(game->Slot());
  return SystemFileName;
}

// Only the name without folder and last extension counts: save3.dat gives "save3", from which
// SaltOf makes "3evas". The save folder can therefore move, but changing the slot file name
// pattern would change the key and leave existing files undecipherable.
std::string SaveFileStorage::PasswordOf(const std::string& path) { return fs::path(path).stem().string(); }

std::string SaveFileStorage::SaltOf(const std::string& path) {
  // File names are ASCII, so reversing the bytes reverses the characters.
  std::string salt = PasswordOf(path);
  std::reverse(salt.begin(), salt.end());
  return salt;
}

bool SaveFileStorage::Encrypt(std::span<const std::uint8_t> payload, const std::string& password,
                              const std::string& salt, std::vector<std::uint8_t>& cipherText) {
  // All calls share cipher_, so enciphering and deciphering take turns even when several files are
  // processed in parallel.
  std::lock_guard lock(cipherMutex_);
  try {
    cipherText = SaveCipher::Encrypt(cipher_, payload, password, salt, Iterations);
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
    cipherText.clear();
    return false;
  }
}

bool SaveFileStorage::Decrypt(std::span<const std::uint8_t> cipherText, const std::string& password,
                              const std::string& salt, std::vector<std::uint8_t>& payload) {
  std::lock_guard lock(cipherMutex_);
  try {
    payload = SaveCipher::Decrypt(cipher_, cipherText, password, salt, Iterations);
    return true;
  } catch (const std::exception&) {
    // Not logged, unlike a failure in Encrypt: the caller gets false and an empty payload and
    // decides what comes next.
    payload.clear();
    return false;
  }
}

std::shared_ptr<GameSaveData> SaveFileStorage::ReadGameSave(std::int32_t slot) {
  try {
    const std::string path = Combine(GetSlotFileName(slot));
    const std::string backupPath = GetBackupPath(path);
    // The backup is a copy of the slot file, so both decipher with the slot file's key.
    const std::string password = PasswordOf(path);
    const std::string salt = SaltOf(path);
    // Gives null for a file that does not decipher or does not parse, which lets the code below go
    // on from the slot file to the backup. Only the parse failure is logged here.
    auto read = [&](const std::string& file) -> std::shared_ptr<GameSaveData> {
      SaveBytes payload;
      if (!Decrypt(ReadAll(file), password, salt, payload)) return nullptr;
      auto save = GameSaveData::FromBytes(slot, payload);
      if (!save) engine::Debug::LogErrorFormat(kUnreadableSlotFormat, slot);
      return save;
    };
    const FileState slotState = StateOf(path);
    if (slotState == FileState::Present)
      if (auto save = read(path)) return save;
    // The slot file is missing or unreadable: its backup holds the previous save.
    const FileState backupState = StateOf(backupPath);
    // With neither file there the slot is simply empty, and null is returned without a log line.
    // If the slot file exists but was unusable, a missing backup does not return here: ReadAll
    // throws for it and the catch below logs that.
    if (slotState == FileState::Missing) {
      if (backupState == FileState::Missing) return nullptr;
      engine::Debug::LogWarningFormat(kSlotMissingFormat, slot);
    }
    if (backupState == FileState::TooLarge) return nullptr;
    auto save = read(backupPath);
    if (save) engine::Debug::LogWarningFormat(kLoadedFromBackupFormat, slot);
    return save;
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
    return nullptr;
  }
}

std::shared_ptr<SystemSaveData> SaveFileStorage::ReadSystemSave() {
  try {
    const std::string path = Combine(GetFileName(nullptr));
    // The system save is written without a backup, so there is no second file to try.
    if (StateOf(path) != FileState::Present) return nullptr;
    SaveBytes payload;
    if (!Decrypt(ReadAll(path), PasswordOf(path), SaltOf(path), payload)) return nullptr;
    auto system = SystemSaveData::FromBytes(payload);
    if (!system) engine::Debug::LogError(kUnreadableSystem);
    return system;
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
    return nullptr;
  }
}

void SaveFileStorage::BackupFile(const std::string& fileName) {
  const std::string path = Combine(fileName);
  // The first save of a slot has nothing to back up. That is no error, and WriteFile goes on to
  // write.
  if (!fs::is_regular_file(path)) return;
  const std::string backupPath = GetBackupPath(path);
  // Files are only ever replaced, never rewritten, so a second link to the current file is a
  // copy of its content that no later save changes. Where links are not possible, a byte copy.
  const std::string temporary = backupPath + TemporarySuffix;
  // link refuses a name that exists, so a leftover would force the slower byte copy. One can
  // remain even after a successful rename, which does nothing when both names are already links to
  // the same file.
  fs::remove(temporary);
  // The link is made under the temporary name and then renamed, so the old backup stays until the
  // new one takes its place. With slot file A and backup B, both names lead to A after this; once
  // WriteFile has put C in the slot's place, the backup still holds A.
  if (::link(path.c_str(), temporary.c_str()) == 0) MoveOver(temporary, backupPath);
  else
    MoveOver(WriteTemporary(backupPath, ReadAll(path)), backupPath);
}

// Null stands for every failure: no object, an exception from Serialize, or no buffer afterwards.
// Callers test for it before WriteFile, which dereferences the payload unchecked.
SaveBufferPtr SaveFileStorage::SerializeFor(ISaveBuffer* data) {
  if (data == nullptr) return nullptr;
  try {
    data->Serialize();
    if (!data->Buffer()) throw std::logic_error("Serialize left no buffer");
    return data->Buffer();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
    return nullptr;
  }
}

std::mutex& SaveFileStorage::FileLock(const std::string& fileName) {
  std::lock_guard lock(fileLocksMutex_);
  auto& entry = fileLocks_[fileName];
  // The mutex lives on the heap, so the returned reference stays valid after fileLocksMutex_ is
  // released and while other names are added to the map.
  if (!entry) entry = std::make_unique<std::mutex>();
  return *entry;
}

bool SaveFileStorage::WriteFile(const std::string& fileName, const SaveBufferPtr& payload, bool makeBackup) {
  // Held over backup and write together. Two saves of the same slot would otherwise share
  // temporary names, and one could take its backup in the middle of the other's replacement.
  std::lock_guard fileLock(FileLock(fileName));
  if (makeBackup) {
    engine::Debug::Log(kBackupLine + fileName);
    try {
      BackupFile(fileName);
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
      // Without a backup nothing is written, so the current slot file stays in place.
      return false;
    }
  }
  engine::Debug::Log(kWriteLine + fileName);
  try {
    const std::string path = Combine(fileName);
    std::vector<std::uint8_t> cipherText;
    // Enciphering comes before the file is touched, so a failure leaves the current file as it
    // was. A backup made above already holds that same content by then.
    if (!Encrypt(*payload, PasswordOf(path), SaltOf(path), cipherText)) return false;
    ReplaceFile(path, cipherText);
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
    return false;
  }
}

task::Task<bool> SaveFileStorage::WriteFileAsync(const std::shared_ptr<ISaveBuffer>& data, bool makeBackup) {
  // Serialised here, on the thread that owns the save object; the file work goes to a worker.
  const SaveBufferPtr payload = SerializeFor(data.get());
  if (!payload) return task::FromResult(false);
  // The worker gets the file name and the payload but not the save object. It does keep this, so
  // the storage must outlive every task it has started.
  return task::RunOnThreadPool(
      [this, fileName = GetFileName(data.get()), payload, makeBackup] { return WriteFile(fileName, payload, makeBackup); });
}

bool SaveFileStorage::TryLoad(std::int32_t slot, std::shared_ptr<GameSaveData>& save) {
  // The caller's pointer is overwritten even on failure, when it becomes null.
  save = ReadGameSave(slot);
  return save != nullptr;
}

task::Task<std::shared_ptr<GameSaveData>> SaveFileStorage::ReadGameSaveAsync(std::int32_t slot) {
  return task::RunOnThreadPool([this, slot] { return ReadGameSave(slot); });
}

bool SaveFileStorage::Save(const std::shared_ptr<GameSaveData>& save) {
  // Everything happens on the calling thread, which waits for the file lock, the cipher and the
  // disk flush.
  const SaveBufferPtr payload = SerializeFor(save.get());
  return payload && WriteFile(GetFileName(save.get()), payload, true);
}

task::Task<bool> SaveFileStorage::SaveAsync(const std::shared_ptr<GameSaveData>& save) {
  return WriteFileAsync(save, true);
}

bool SaveFileStorage::TryLoadSystem(std::shared_ptr<SystemSaveData>& system) {
  system = ReadSystemSave();
  return system != nullptr;
}

task::Task<std::shared_ptr<SystemSaveData>> SaveFileStorage::ReadSystemSaveAsync() {
  return task::RunOnThreadPool([this] { return ReadSystemSave(); });
}

bool SaveFileStorage::SaveSystem(const std::shared_ptr<SystemSaveData>& system) {
  const SaveBufferPtr payload = SerializeFor(system.get());
  return payload && WriteFile(GetFileName(system.get()), payload, false);
}

task::Task<bool> SaveFileStorage::SaveSystemAsync(const std::shared_ptr<SystemSaveData>& system) {
  return WriteFileAsync(system, false);
}

bool SaveFileStorage::TryLoadAll(AllSaves& saves) {
  saves.System = ReadSystemSave();
  saves.Slots.clear();
  // The index in Slots is the slot number. A slot that is empty or unreadable is stored as null,
  // so the result is true even when nothing was found.
  for (std::int32_t slot = 0; slot < slotCount_; ++slot) saves.Slots.push_back(ReadGameSave(slot));
  return true;
}

task::Task<AllSaves> SaveFileStorage::LoadAllAsync() {
  task::TaskCompletionSource<AllSaves> source;
  auto saves = std::make_shared<AllSaves>();
  auto system = ReadSystemSaveAsync();
  // The shared saves object collects the results across all the reads that follow. An exception in
  // this chain is passed to the source, as otherwise the returned task would never end.
  system.ContinueWith([this, system, saves, source]() mutable {
    try {
      saves->System = system.GetResult();
      ReadSlotsFrom(0, saves, source);
    } catch (...) {
      source.TrySetException(std::current_exception());
    }
  });
  return source.Task();
}

// One slot after the other, never in parallel.
void SaveFileStorage::ReadSlotsFrom(std::int32_t slot, std::shared_ptr<AllSaves> saves,
                                    task::TaskCompletionSource<AllSaves> source) {
  // Ends the chain: with three slots the calls run with 0, 1, 2 and 3, and the last one delivers
  // the collected saves.
  if (slot >= slotCount_) {
    source.TrySetResult(*saves);
    return;
  }
  auto read = ReadGameSaveAsync(slot);
  read.ContinueWith([this, read, slot, saves, source]() mutable {
    try {
      // The next read starts only after this entry is appended, which keeps each save at the index
      // of its slot.
      saves->Slots.push_back(read.GetResult());
      ReadSlotsFrom(slot + 1, saves, source);
    } catch (...) {
      source.TrySetException(std::current_exception());
    }
  });
}

bool SaveFileStorage::SaveAll(const AllSaves& saves) {
  // The system save goes first; if it fails, no slot file is touched.
  if (!SaveSystem(saves.System)) return false;
  // Serialised here; the files are written in parallel, enciphering one at a time.
  std::vector<SaveBufferPtr> payloads;
  for (const auto& save : saves.Slots) payloads.push_back(SerializeFor(save.get()));
  // char rather than bool, because vector<bool> packs its elements into shared words and the
  // writers set theirs at the same time.
  std::vector<char> results(saves.Slots.size(), 0);
  std::vector<std::thread> writers;
  for (std::size_t i = 0; i < saves.Slots.size(); ++i) {
    // The entry keeps its 0, so the whole call reports false although the other slots are still
    // written.
    if (!payloads[i]) continue;
    writers.emplace_back([this, &results, &payloads, &saves, i] {
      results[i] = WriteFile(GetFileName(saves.Slots[i].get()), payloads[i], true) ? 1 : 0;
    });
  }
  // The writers hold references to the local vectors, so all of them must end before this function
  // returns.
  for (auto& writer : writers) writer.join();
  return std::all_of(results.begin(), results.end(), [](char ok) { return ok != 0; });
}

task::Task<bool> SaveFileStorage::SaveAllAsync(const AllSaves& saves) {
  task::TaskCompletionSource<bool> source;
  auto system = SaveSystemAsync(saves.System);
  // The list of slots is copied now, but each slot is serialised only after the system write has
  // ended, so changes made to a save until then are included. SaveAll has no such gap.
  system.ContinueWith([this, system, slots = saves.Slots, source]() mutable {
    try {
      if (!system.GetResult()) {
        source.TrySetResult(false);
        return;
      }
      struct Join {
        std::size_t left;
        bool ok = true;
      };
      // The full count is set before any write starts. A null entry finishes at once, and with
      // three slots it takes left from 3 to 2 instead of ending the task early. The fields are
      // plain, so the continuations must not run at the same time.
      auto join = std::make_shared<Join>(Join{slots.size()});
      // With no slots no continuation would ever run, so the task is completed here.
      if (slots.empty()) source.TrySetResult(true);
      // Every write starts at once; a null entry fails without stopping the others.
      for (const auto& save : slots) {
        auto write = SaveAsync(save);
        write.ContinueWith([write, join, source]() mutable {
          bool ok = false;
          try {
            ok = write.GetResult();
          } catch (const std::exception& e) {
            engine::Debug::LogException(e);
          }
          // One failure keeps ok false for good, and a write that threw counts as failed but still
          // lowers left. The continuation that brings left to 0 delivers the joint result.
          join->ok = ok && join->ok;
          if (--join->left == 0) source.TrySetResult(join->ok);
        });
      }
    } catch (...) {
      source.TrySetException(std::current_exception());
    }
  });
  return source.Task();
}

}  // namespace orvane
