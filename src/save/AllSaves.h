#pragma once

#include <memory>
#include <vector>

#include "save/GameSaveData.h"
#include "save/SystemSaveData.h"

namespace orvane {

// The system save and the slot saves, entry i belonging to slot i; any of them may be null.
struct AllSaves {
  std::shared_ptr<SystemSaveData> System;
  std::vector<std::shared_ptr<GameSaveData>> Slots;
};

}  // namespace orvane
