#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace orvane {

class SteamStatsService;
struct PlayRecordT;

// Body switches, the body collection, money, broken objects and the id-list count.
class AchievementTrackerA {
public:
  static constexpr std::int64_t LoadCheckedBody = 13100023500;
  static constexpr std::int32_t CollectionGoal = 200;
  static constexpr const char* ReportLog = "Collected entries: ";

  explicit AchievementTrackerA(std::shared_ptr<SteamStatsService> steam);

  void UnlockMapped(std::int64_t bodyId);
  void CheckCollection();
  // The number of bodies the collection rule counts.
  static std::int32_t CountCollected();
  void ReportValue(std::int32_t count);
  void ReportMoneyEarned(std::int32_t total);
  void ReportRecord17(std::int32_t count);
  void ReportRecord20(std::int32_t count);
  void ReportRecord21(std::int32_t count);
  void SyncOnLoad(const PlayRecordT& record);

  const std::unordered_map<std::int64_t, std::string>& BodyMap() const { return bodyMap_; }

private:
  void Unlock(std::int32_t id);

  std::shared_ptr<SteamStatsService> steam_;
  std::unordered_map<std::int64_t, std::string> bodyMap_;
};

}  // namespace orvane
