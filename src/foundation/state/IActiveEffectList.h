#pragma once

#include <cstdint>
#include <vector>

#include "save/GameSaveData.h"

namespace orvane {

// An item list whose effect amounts add up to a bonus; loaded and saved with the game.
class IActiveEffectList {
public:
  virtual ~IActiveEffectList() = default;

  virtual void LoadFrom(const std::vector<std::int32_t>& ids) = 0;
  virtual void Add(std::int32_t id) = 0;
  virtual const std::vector<std::int32_t>& Ids() const = 0;
  virtual float GetBonusTotal() const = 0;
  virtual std::int32_t CountOf(std::int32_t id) const = 0;
  virtual void SaveTo(GameSaveData& save) const = 0;
};

}  // namespace orvane
