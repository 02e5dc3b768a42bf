#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "foundation/core/services/ServiceSingleton.h"
#include "save/AchievementFlagMap.h"
#include "save/AchievementTrackerA.h"
#include "save/AchievementTrackerB.h"
#include "save/SteamStatsService.h"

namespace orvane {

// Decides when an achievement is earned and queues its identifier for the store client. It keeps
// no record of what it unlocked: the same identifier may be queued again.
class AchievementService : public ServiceSingleton<AchievementService> {
public:
  void UnlockMapped(std::int64_t bodyId);
  bool UnlockByFlagName(const std::string& name);
  void CheckFlagAchievements();
  bool CheckCount(std::int32_t level);
  void CheckSlot0Save();
  void CheckCollection();
  void ReportValue(std::int32_t count);
  void ReportMoneyEarned(std::int32_t total);
  void ReportRecord17(std::int32_t count);
  void ReportRecord20(std::int32_t count);
  void ReportRecord21(std::int32_t count);
  void ReportRecord26(std::int32_t count);
  void ReportRecord15(std::int32_t count);
  void ReportDefeatCount(std::int32_t count);
  void ReportKindCount(std::int32_t count);
  void Unlock28();
  void Unlock29();
  void Unlock30();
  void Unlock34();
  void Unlock35();
  void Unlock49();
  void Unlock55();
  void Unlock56();
  void Unlock47Now();
  void Unlock48Now();
  void CheckQuestTableA();
  void CheckQuestTableB();
  std::shared_ptr<AchievementUnlockQueue> SetQueueValue(bool enabled);
  // The re-check after a load, against the bound play record and the flag store.
  void SyncOnLoad();

  const std::shared_ptr<SteamStatsService>& Steam() const { return steam_; }

protected:
  void OnInitialize() override;
  // Disposes the store binding and ends the script-finished subscription.
  void OnRelease() override;

private:
  friend class ServiceSingleton<AchievementService>;
  AchievementService() = default;

  void Unlock(std::int32_t id);

  std::shared_ptr<SteamStatsService> steam_;
  std::unique_ptr<AchievementTrackerA> trackerA_;
  std::unique_ptr<AchievementTrackerB> trackerB_;
  std::unique_ptr<AchievementFlagMap> flagMap_;
  engine::Event<>::HandlerId scriptFinished_ = 0;
};

}  // namespace orvane
