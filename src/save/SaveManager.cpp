#include "save/SaveManager.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

#include "save/SaveFileStorage.h"
#include "task/Waits.h"

namespace orvane {

namespace {

constexpr const char* kNotInitialized = "SaveManager is not initialized. Call SaveManager::Initialize first.";
// A waiting operation tests the busy flag again after this long.
constexpr int kBusyPollMilliseconds = 10;

struct ServiceState {
  std::unique_ptr<ISaveStorage> storage;
  bool initialized = false;
  std::shared_ptr<SaveManager::SlotList> cache;
  std::atomic<bool> busy{false};
};

ServiceState& State() {
  static auto* state = new ServiceState();
  return *state;
}

std::int32_t CheckedSlot(std::int32_t slot) {
  if (slot < 0 || slot >= SaveManager::SlotCount) {
    throw std::out_of_range("Save slot " + std::to_string(slot) + " is outside 0 to 7");
  }
  return slot;
}

void CheckSaveSlot(const std::shared_ptr<GameSaveData>& save) {
  if (save) CheckedSlot(save->Slot());
}

}  // namespace

template <class T>
struct SaveManager::Pending {
  std::function<task::Task<T>()> start;
  std::function<void(const T&)> onResult;
  task::TaskCompletionSource<T> source;
};

bool SaveManager::Initialize() {
  auto& state = State();
  if (state.initialized) return true;
  state.initialized = true;
  SaveStorageOptions options;
  options.SlotCount = SlotCount;
  state.storage = std::make_unique<SaveFileStorage>(options);
  if (!state.cache) state.cache = std::make_shared<SlotList>(SlotCount);
  return state.storage->Initialize();
}

void SaveManager::EnsureInitialized() {
  if (!State().initialized) throw std::logic_error(kNotInitialized);
}

bool SaveManager::IsInitialized() { return State().initialized; }

void SaveManager::ResetForTests() {
  auto& state = State();
  state.storage.reset();
  state.initialized = false;
  state.cache.reset();
  state.busy.store(false);
}
bool SaveManager::IsBusy() { return State().busy.load(); }
std::shared_ptr<const SaveManager::SlotList> SaveManager::Slots() { return State().cache; }

ISaveStorage& SaveManager::Storage() {
  EnsureInitialized();
  return *State().storage;
}

void SaveManager::StoreSlots(const std::vector<std::shared_ptr<GameSaveData>>& saves) {
  auto& cache = *State().cache;
  const std::size_t count = std::min(cache.size(), saves.size());
  for (std::size_t i = 0; i < count; ++i) cache[i] = saves[i];
}

bool SaveManager::TryLoad(std::int32_t slot, std::shared_ptr<GameSaveData>& save) {
  EnsureInitialized();
  CheckedSlot(slot);
  if (!State().storage->TryLoad(slot, save)) return false;
  (*State().cache)[slot] = save;
  return true;
}

bool SaveManager::Save(const std::shared_ptr<GameSaveData>& save) {
  EnsureInitialized();
  CheckSaveSlot(save);
  if (!State().storage->Save(save)) return false;
  (*State().cache)[save->Slot()] = save;
  return true;
}

bool SaveManager::RefreshAllSlots(AllSaves& saves) {
  EnsureInitialized();
  if (!State().storage->TryLoadAll(saves)) return false;
  StoreSlots(saves.Slots);
  return true;
}

bool SaveManager::SaveAll(const AllSaves& saves) {
  EnsureInitialized();
  for (const auto& save : saves.Slots) CheckSaveSlot(save);
  if (!State().storage->SaveAll(saves)) return false;
  StoreSlots(saves.Slots);
  return true;
}

bool SaveManager::TryLoadSystem(std::shared_ptr<SystemSaveData>& system) {
  EnsureInitialized();
  return State().storage->TryLoadSystem(system);
}

bool SaveManager::SaveSystem(const std::shared_ptr<SystemSaveData>& system) {
  EnsureInitialized();
  return State().storage->SaveSystem(system);
}

// Waits while another operation holds the service, then holds it until this one has ended,
// however it ends.
template <class T>
task::Task<T> SaveManager::RunBusy(std::function<task::Task<T>()> start,
                                         std::function<void(const T&)> onResult) {
  auto pending = std::make_shared<Pending<T>>();
  pending->start = std::move(start);
  pending->onResult = std::move(onResult);
  TryStart(pending);
  return pending->source.Task();
}

template <class T>
void SaveManager::TryStart(std::shared_ptr<Pending<T>> pending) {
  auto& state = State();
  if (state.busy.load()) {
    // Unscaled, so that a paused game still saves.
    task::Delay(kBusyPollMilliseconds, true).ContinueWith([pending] { TryStart(pending); });
    return;
  }
  state.busy.store(true);
  task::Task<T> operation;
  try {
    EnsureInitialized();
    operation = pending->start();
  } catch (...) {
    state.busy.store(false);
    pending->source.TrySetException(std::current_exception());
    return;
  }
  operation.ContinueWith([pending, operation] {
    try {
      const T& result = operation.GetResult();
      if (pending->onResult) pending->onResult(result);
      State().busy.store(false);
      pending->source.TrySetResult(result);
    } catch (...) {
      State().busy.store(false);
      pending->source.TrySetException(std::current_exception());
    }
  });
}

task::Task<std::shared_ptr<GameSaveData>> SaveManager::LoadAsync(std::int32_t slot) {
  return RunBusy<std::shared_ptr<GameSaveData>>(
      [slot] { return State().storage->ReadGameSaveAsync(CheckedSlot(slot)); },
      [slot](const std::shared_ptr<GameSaveData>& save) { (*State().cache)[slot] = save; });
}

// Slots 0 to 7 one after the other, whatever the storage's own slot count.
void SaveManager::LoadSlotsFrom(std::int32_t slot,
                                task::TaskCompletionSource<std::shared_ptr<const SlotList>> source) {
  if (slot >= SlotCount) {
    source.TrySetResult(Slots());
    return;
  }
  auto read = State().storage->ReadGameSaveAsync(slot);
  read.ContinueWith([read, slot, source]() mutable {
    try {
      (*State().cache)[slot] = read.GetResult();
      LoadSlotsFrom(slot + 1, source);
    } catch (...) {
      source.TrySetException(std::current_exception());
    }
  });
}

task::Task<std::shared_ptr<const SaveManager::SlotList>> SaveManager::LoadAllAsync() {
  return RunBusy<std::shared_ptr<const SlotList>>([] {
    task::TaskCompletionSource<std::shared_ptr<const SlotList>> source;
    LoadSlotsFrom(0, source);
    return source.Task();
  });
}

task::Task<AllSaves> SaveManager::RefreshAllSlotsAsync() {
  return RunBusy<AllSaves>([] { return State().storage->LoadAllAsync(); },
                           [](const AllSaves& saves) { StoreSlots(saves.Slots); });
}

task::Task<bool> SaveManager::SaveAsync(const std::shared_ptr<GameSaveData>& save) {
  return RunBusy<bool>(
      [save] {
        CheckSaveSlot(save);
        return State().storage->SaveAsync(save);
      },
      [save](const bool& ok) {
        if (ok) (*State().cache)[save->Slot()] = save;
      });
}

task::Task<bool> SaveManager::SaveAllAsync(const AllSaves& saves) {
  return RunBusy<bool>(
      [saves] {
        for (const auto& save : saves.Slots) CheckSaveSlot(save);
        return State().storage->SaveAllAsync(saves);
      },
      [saves](const bool& ok) {
        if (ok) StoreSlots(saves.Slots);
      });
}

task::Task<std::shared_ptr<SystemSaveData>> SaveManager::LoadSystemAsync() {
  return RunBusy<std::shared_ptr<SystemSaveData>>([] { return State().storage->ReadSystemSaveAsync(); });
}

task::Task<bool> SaveManager::SaveSystemAsync(const std::shared_ptr<SystemSaveData>& system) {
  return RunBusy<bool>([system] { return State().storage->SaveSystemAsync(system); });
}

}  // namespace orvane
