// One slot's save and load through the save storage, next to the cipher's own cost on the same
// payload plus the bare file write or read. The storage's save also copies the old file to its
// backup and flushes both files before renaming them into place.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "foundation/core/cipher/SaveCipher.h"
#include "save/GameSaveData.h"
#include "save/SaveFileStorage.h"

namespace {

using orvane::GameSaveData;
using orvane::SaveFileStorage;

constexpr int Slot = 1;

const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    engine::Application::SetPersistentDataPath(pattern);
    engine::Debug::SetConsoleLevel("off");
    return pattern;
  }();
  return folder;
}

// A save of a long play-through: some hundreds of flags, texts and statuses (about 40 KB).
std::shared_ptr<GameSaveData> LargeSave() {
  auto save = std::make_shared<GameSaveData>(Slot);
  for (int i = 0; i < 600; ++i) save->SetFlagCounter("flag.counter." + std::to_string(i), i);
  for (int i = 0; i < 300; ++i) save->SetTextA("text.key." + std::to_string(i), "value of text " + std::to_string(i));
  for (int i = 0; i < 2000; ++i) save->CollectionListA->push_back(i);
  save->CharaStatuses->resize(64);
  return save;
}

std::string SlotPath() { return (std::filesystem::path(Folder()) / SaveFileStorage::GetSlotFileName(Slot)).string(); }

void WritePlain(const std::string& path, const std::vector<std::uint8_t>& bytes, bool flush) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("write failed");
  }
  if (flush) ::fsync(fd);
  ::close(fd);
}

std::vector<std::uint8_t> ReadPlain(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_StorageSave(benchmark::State& state) {
  Folder();
  SaveFileStorage storage(orvane::SaveStorageOptions{});
  auto save = LargeSave();
  for (auto _ : state) {
    if (!storage.Save(save)) state.SkipWithError("save failed");
  }
  save->Serialize();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * save->Buffer()->size()));
}
BENCHMARK(BM_StorageSave)->Unit(benchmark::kMicrosecond);

// The floor: serialise, encipher and write the file once, without flushing it.
void BM_CipherAndWrite(benchmark::State& state) {
  Folder();
  auto save = LargeSave();
  orvane::AesCipher cipher;
  const std::string path = SlotPath() + ".plain";
  for (auto _ : state) {
    save->Serialize();
    const auto text = orvane::SaveCipher::Encrypt(cipher, *save->Buffer(), "save1", "1evas", 1000);
    WritePlain(path, text, state.range(0) != 0);
  }
  state.SetLabel(state.range(0) != 0 ? "flushed" : "not flushed");
}
BENCHMARK(BM_CipherAndWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StorageLoad(benchmark::State& state) {
  Folder();
  SaveFileStorage storage(orvane::SaveStorageOptions{});
  storage.Save(LargeSave());
  for (auto _ : state) {
    std::shared_ptr<GameSaveData> save;
    if (!storage.TryLoad(Slot, save)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(save);
  }
}
BENCHMARK(BM_StorageLoad)->Unit(benchmark::kMicrosecond);

// The floor: read the file, decipher it and unpack the payload.
void BM_ReadAndDecipher(benchmark::State& state) {
  Folder();
  SaveFileStorage storage(orvane::SaveStorageOptions{});
  storage.Save(LargeSave());
  orvane::AesCipher cipher;
  for (auto _ : state) {
    const auto payload = orvane::SaveCipher::Decrypt(cipher, ReadPlain(SlotPath()), "save1", "1evas", 1000);
    benchmark::DoNotOptimize(GameSaveData::FromBytes(Slot, payload));
  }
}
BENCHMARK(BM_ReadAndDecipher)->Unit(benchmark::kMicrosecond);

}  // namespace
