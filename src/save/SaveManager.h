#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "save/AllSaves.h"
#include "save/GameSaveData.h"
#include "save/ISaveStorage.h"
#include "task/Task.h"
#include "task/TaskCompletionSource.h"
#include "save/SystemSaveData.h"

namespace orvane {

// The game's save service: the eight slots and the system save, with a cache of the slot saves.
// Its asynchronous operations run one at a time (a later one waits while IsBusy); they are
// started on the main thread and complete there. The blocking forms bypass the busy flag.
// Every operation but Initialize and the getters throws std::logic_error before Initialize,
// and std::out_of_range for a slot outside 0 to 7 (nothing is read or written then).
class SaveManager {
public:
  static constexpr std::int32_t SlotCount = 8;
  using SlotList = std::vector<std::shared_ptr<GameSaveData>>;

  static bool Initialize();
  static void EnsureInitialized();
  static bool IsInitialized();
  static bool IsBusy();
  // Not initialized, no storage, no slots and not busy, as in a fresh process (no file work may be
  // in flight).
  static void ResetForTests();
  // Read-only view of the slot cache (null before Initialize); it shows later changes.
  static std::shared_ptr<const SlotList> Slots();
  static ISaveStorage& Storage();

  static bool TryLoad(std::int32_t slot, std::shared_ptr<GameSaveData>& save);
  static bool Save(const std::shared_ptr<GameSaveData>& save);
  static bool RefreshAllSlots(AllSaves& saves);
  static bool SaveAll(const AllSaves& saves);
  static bool TryLoadSystem(std::shared_ptr<SystemSaveData>& system);
  static bool SaveSystem(const std::shared_ptr<SystemSaveData>& system);

  static task::Task<std::shared_ptr<GameSaveData>> LoadAsync(std::int32_t slot);
  static task::Task<std::shared_ptr<const SlotList>> LoadAllAsync();
  static task::Task<AllSaves> RefreshAllSlotsAsync();
  static task::Task<bool> SaveAsync(const std::shared_ptr<GameSaveData>& save);
  static task::Task<bool> SaveAllAsync(const AllSaves& saves);
  static task::Task<std::shared_ptr<SystemSaveData>> LoadSystemAsync();
  static task::Task<bool> SaveSystemAsync(const std::shared_ptr<SystemSaveData>& system);

private:
  template <class T>
  struct Pending;
  template <class T>
  static task::Task<T> RunBusy(std::function<task::Task<T>()> start,
                                     std::function<void(const T&)> onResult = nullptr);
  template <class T>
  static void TryStart(std::shared_ptr<Pending<T>> pending);
  static void StoreSlots(const std::vector<std::shared_ptr<GameSaveData>>& saves);
  static void LoadSlotsFrom(std::int32_t slot, task::TaskCompletionSource<std::shared_ptr<const SlotList>> source);
};

}  // namespace orvane
