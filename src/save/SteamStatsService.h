#pragma once

#include <memory>
#include <string>

#include "save/AchievementUnlockQueue.h"

namespace orvane {

// What the achievement service holds of the store client: the unlock queue and two maintenance calls.
class SteamStatsService {
public:
  SteamStatsService();
  ~SteamStatsService();
  SteamStatsService(const SteamStatsService&) = delete;
  SteamStatsService& operator=(const SteamStatsService&) = delete;

  void QueueUnlock(const std::string& name);
  void FlushNow();
  std::shared_ptr<AchievementUnlockQueue> SetQueueValue(bool enabled);
  void ResetAllAchievements();
  void ClearAchievement(const std::string& name);
  void Dispose();

  const std::shared_ptr<AchievementUnlockQueue>& Queue() const { return queue_; }

private:
  std::shared_ptr<AchievementUnlockQueue> queue_;
};

}  // namespace orvane
