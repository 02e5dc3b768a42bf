#pragma once

#include <array>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "save/AchievementId.h"

namespace orvane {

class SteamStatsService;

// The story flags that earn an achievement when they advance.
class AchievementFlagMap {
public:
  // F1..F14. F1 is checked again after a load; F13 and F14 are the two ending flags.
  static inline const std::array<std::string, 14> FlagNames{
      "AchvFlag01", "AchvFlag02", "AchvFlag03", "AchvFlag04", "AchvFlag05", "AchvFlag06", "AchvFlag07",
      "AchvFlag08", "AchvFlag09", "AchvFlag10", "AchvFlag11", "AchvFlag12", "AchvFlag13", "AchvFlag14"};
  static const std::string& F1() { return FlagNames[0]; }
  static const std::string& F13() { return FlagNames[12]; }
  static const std::string& F14() { return FlagNames[13]; }

  explicit AchievementFlagMap(std::shared_ptr<SteamStatsService> steam);

  // Queues the achievement of the flag; false when the table does not hold the name.
  bool UnlockByFlagName(const std::string& name);
  // Unlocks F1's achievement when the flag store reports F1.
  void SyncOnLoad();

  const tsl::ordered_map<std::string, AchievementId>& Table() const { return table_; }

private:
  std::shared_ptr<SteamStatsService> steam_;
  tsl::ordered_map<std::string, AchievementId> table_;
};

}  // namespace orvane
