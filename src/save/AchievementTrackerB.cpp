/*
 * Queues achievements for defeat counts, body-kind groups and two further counters. The report
 * methods test the value just reached, and SyncOnLoad repeats the tests for the two further
 * counters on a loaded record. The kind groups also need the player's current body kind, which
 * comes from a query shared by the whole process and set from outside.
 */
#include "save/AchievementTrackerB.h"

#include "save/AchievementId.h"
#include "save/SteamStatsService.h"
#include "save/format/PlayRecordT.h"

namespace orvane {

namespace {

AchievementTrackerB::BodyKindQuery& KindQuery() {
  // Allocated once and not deleted, so the query stays usable while other static objects are
  // destroyed.
  static auto* query = new AchievementTrackerB::BodyKindQuery();
  return *query;
}

// The achievement of a body kind's defeat group, -1 for none.
std::int32_t GroupAchievement(std::int32_t kind) {
  switch (kind) {
    case 1: case 18: case 19: return 38;
    case 2: case 10: case 14: case 21: return 39;
    case 4: case 9: case 12: case 15: return 40;
    case 5: case 13: case 16: case 20: return 41;
    case 3: case 6: case 11: case 17: return 42;
    default: return -1;
  }
}

}  // namespace

AchievementTrackerB::AchievementTrackerB(std::shared_ptr<SteamStatsService> steam) : steam_(std::move(steam)) {}

void AchievementTrackerB::SetPlayerBodyKindQuery(BodyKindQuery query) { KindQuery() = std::move(query); }

std::optional<std::int32_t> AchievementTrackerB::PlayerBodyKind() {
  const auto& query = KindQuery();
  // Until a query is set the kind is unknown, and ReportKindCount then queues nothing.
  return query ? query() : std::nullopt;
}

void AchievementTrackerB::Unlock(std::int32_t id) { steam_->QueueUnlock(AchievementName(id)); }

void AchievementTrackerB::ReportRecord26(std::int32_t count) {
  if (count == 100) Unlock(31);
}

void AchievementTrackerB::ReportRecord15(std::int32_t count) {
  if (count == 1) Unlock(32);
  if (count == 100) Unlock(33);
}

void AchievementTrackerB::ReportDefeatCount(std::int32_t count) {
  if (count == 100) Unlock(36);
  if (count == 1000) Unlock(37);
}

void AchievementTrackerB::ReportKindCount(std::int32_t count) {
  if (count <= 99) return;
  // The count does not say which group it belongs to, so the group follows from the body in use: a
  // count of 100 with kind 18 queues 38, with kind 7 nothing.
  const auto kind = PlayerBodyKind();
  if (!kind) return;
  if (const std::int32_t id = GroupAchievement(*kind); id >= 0) Unlock(id);
}

void AchievementTrackerB::SyncOnLoad(const PlayRecordT& record) {
  if (record.IntValue26 >= 100) Unlock(31);
  if (record.IntValue15 >= 1) Unlock(32);
  if (record.IntValue15 >= 100) Unlock(33);
}

}  // namespace orvane
