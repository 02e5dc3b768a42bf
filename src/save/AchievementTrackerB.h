#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace orvane {

class SteamStatsService;
struct PlayRecordT;

// Defeats, the body-kind groups and two action counters.
class AchievementTrackerB {
public:
  explicit AchievementTrackerB(std::shared_ptr<SteamStatsService> steam);

  void ReportRecord26(std::int32_t count);
  void ReportRecord15(std::int32_t count);
  void ReportDefeatCount(std::int32_t count);
  void ReportKindCount(std::int32_t count);
  void SyncOnLoad(const PlayRecordT& record);

  // The kind (BodyData field 2) of the body the player uses; none without a battle context or
  // player unit. The battle context answers it once it is built.
  using BodyKindQuery = std::function<std::optional<std::int32_t>()>;
  static void SetPlayerBodyKindQuery(BodyKindQuery query);
  static std::optional<std::int32_t> PlayerBodyKind();

private:
  void Unlock(std::int32_t id);

  std::shared_ptr<SteamStatsService> steam_;
};

}  // namespace orvane
