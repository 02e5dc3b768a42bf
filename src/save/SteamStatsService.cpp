#include "save/SteamStatsService.h"

namespace orvane {

SteamStatsService::SteamStatsService() : queue_(AchievementUnlockQueue::Create()) {}

SteamStatsService::~SteamStatsService() { Dispose(); }

void SteamStatsService::QueueUnlock(const std::string& name) { queue_->Enqueue(name); }
void SteamStatsService::FlushNow() { queue_->FlushNow(); }

std::shared_ptr<AchievementUnlockQueue> SteamStatsService::SetQueueValue(bool enabled) {
  queue_->SetEnabled(enabled);
  return queue_;
}

void SteamStatsService::ResetAllAchievements() { queue_->ResetAll(); }
void SteamStatsService::ClearAchievement(const std::string& name) { queue_->Clear(name); }
void SteamStatsService::Dispose() { queue_->Dispose(); }

}  // namespace orvane
