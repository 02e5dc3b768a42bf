#pragma once

#include <cstdint>
#include <memory>

#include "save/AllSaves.h"
#include "save/GameSaveData.h"
#include "task/Task.h"
#include "task/TaskCompletionSource.h"
#include "save/SystemSaveData.h"

namespace orvane {

// Where the save service keeps its files. Reads give null for nothing readable; writes give
// false on failure. The blocking forms run on the calling thread.
class ISaveStorage {
public:
  virtual ~ISaveStorage() = default;

  virtual bool Initialize() = 0;
  virtual bool TryLoadAll(AllSaves& saves) = 0;
  virtual task::Task<AllSaves> LoadAllAsync() = 0;
  virtual bool SaveAll(const AllSaves& saves) = 0;
  virtual task::Task<bool> SaveAllAsync(const AllSaves& saves) = 0;
  virtual bool TryLoadSystem(std::shared_ptr<SystemSaveData>& system) = 0;
  virtual task::Task<std::shared_ptr<SystemSaveData>> ReadSystemSaveAsync() = 0;
  virtual bool SaveSystem(const std::shared_ptr<SystemSaveData>& system) = 0;
  virtual task::Task<bool> SaveSystemAsync(const std::shared_ptr<SystemSaveData>& system) = 0;
  virtual bool TryLoad(std::int32_t slot, std::shared_ptr<GameSaveData>& save) = 0;
  virtual task::Task<std::shared_ptr<GameSaveData>> ReadGameSaveAsync(std::int32_t slot) = 0;
  virtual bool Save(const std::shared_ptr<GameSaveData>& save) = 0;
  virtual task::Task<bool> SaveAsync(const std::shared_ptr<GameSaveData>& save) = 0;
};

}  // namespace orvane
