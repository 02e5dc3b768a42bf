/*
 * Translates story flag names into achievement identifiers and hands them to the shared stats
 * service's queue.
 */
#include "save/AchievementFlagMap.h"

#include "foundation/state/GameState.h"
#include "save/SteamStatsService.h"

namespace orvane {

AchievementFlagMap::AchievementFlagMap(std::shared_ptr<SteamStatsService> steam) : steam_(std::move(steam)) {
  // Matched to FlagNames by index. Indexes 9 and 10 share target 9, so later targets are one below
  // their index: AchvFlag14, at 13, gives 12.
  static constexpr std::int32_t Targets[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 11, 12};
  for (std::size_t i = 0; i < FlagNames.size(); ++i) table_.emplace(FlagNames[i], static_cast<AchievementId>(Targets[i]));
}

bool AchievementFlagMap::UnlockByFlagName(const std::string& name) {
  auto it = table_.find(name);
  if (it == table_.end()) return false;
  steam_->QueueUnlock(AchievementName(it->second));
  return true;
}

void AchievementFlagMap::SyncOnLoad() {
  if (GameState::Flags.IsSet(F1())) UnlockByFlagName(F1());
}

}  // namespace orvane
