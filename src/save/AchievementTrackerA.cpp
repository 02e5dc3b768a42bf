/*
 * Turns body ids and running counts into achievement identifiers and queues them at the Steam
 * stats service. Body ids go through a table built in the constructor, while counts are compared
 * with fixed thresholds. The report methods look at the one value they are given; SyncOnLoad looks
 * at stored totals instead, to catch up on thresholds passed earlier. Nothing here remembers what
 * was queued, so a condition that holds again queues its identifier again.
 */
#include "save/AchievementTrackerA.h"

#include "engine/core/Debug.h"
#include "foundation/state/GameState.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "save/AchievementHooks.h"
#include "save/AchievementId.h"
#include "save/SteamStatsService.h"
#include "save/format/PlayRecordT.h"

#include <optional>

namespace orvane {

namespace {

// The use flags of a body's registered status; none without a registry or a status.
struct BodyUse {
  bool HasBeenUsed = false;
  bool ExtraFlag = false;
};

// An unset hook and a hook that answers false both give nullopt, which callers must keep apart
// from a status whose two flags are false.
std::optional<BodyUse> StatusOf(std::int64_t id) {
  BodyUse use;
  if (!AchievementHooks::BodyStatus || !AchievementHooks::BodyStatus(id, use.HasBeenUsed, use.ExtraFlag)) return std::nullopt;
  return use;
}

}  // namespace

AchievementTrackerA::AchievementTrackerA(std::shared_ptr<SteamStatsService> steam) : steam_(std::move(steam)) {
  static constexpr std::pair<std::int64_t, std::int32_t> Bodies[] = {
      {12100011000, 16}, {23100061900, 17}, {14100023500, 18}, {20100040600, 19},
      {22100060200, 20}, {15100060700, 21}, {16100033100, 22}, {18100031200, 23},
      {13100023500, 24}, {21100050200, 25}, {17100030400, 26}, {19100040600, 27}};
  for (const auto& [body, id] : Bodies) bodyMap_.emplace(body, AchievementName(id));
}

void AchievementTrackerA::Unlock(std::int32_t id) { steam_->QueueUnlock(AchievementName(id)); }

void AchievementTrackerA::UnlockMapped(std::int64_t bodyId) {
  if (auto it = bodyMap_.find(bodyId); it != bodyMap_.end()) steam_->QueueUnlock(it->second);
}

std::int32_t AchievementTrackerA::CountCollected() {
  if (!MasterDataHost::HasInstance()) return 0;
  auto rows = MasterDataHost::Instance()->GetAll<BodyData>();
  if (!rows) return 0;
  std::int32_t count = 0;
  for (const BodyData& row : *rows) {
    if (!row->IsCollectible()) continue;
    // A body number known to the game state counts without a status; the continue keeps the same
    // row from being counted a second time below.
    if (GameState::HasBodyIdB(row->BodyNumber())) {
      ++count;
      continue;
    }
    const auto status = StatusOf(row.KeyValue());
    // The obtained flag is looked at after this test, so a row without a status is not counted
    // even when its flag has a total.
    if (!status) continue;
    // Obtained by its flag: the flag store holds a total under the row's obtained-flag key.
    const auto flag = BodyData::Text(row->ObtainedFlagKey());
    if (status->HasBeenUsed || status->ExtraFlag || (!flag.empty() && GameState::Flags.HasTotal(flag))) ++count;
  }
  return count;
}

void AchievementTrackerA::CheckCollection() {
  if (CountCollected() >= CollectionGoal) Unlock(46);
}

void AchievementTrackerA::ReportValue(std::int32_t count) {
  engine::Debug::Log(std::string(ReportLog) + std::to_string(count));
  // Equality, not a minimum: 30 queues the identifier, while 29 and 31 do nothing.
  if (count == 30) Unlock(45);
}

void AchievementTrackerA::ReportMoneyEarned(std::int32_t total) {
  // 999999 is not enough; 1000000 is, and so is any higher total reported later.
  if (total > 999999) Unlock(44);
}

void AchievementTrackerA::ReportRecord17(std::int32_t count) {
  if (count == 100) Unlock(43);
}

void AchievementTrackerA::ReportRecord20(std::int32_t count) {
  if (count == 10) Unlock(13);
}

void AchievementTrackerA::ReportRecord21(std::int32_t count) {
  if (count == 1) Unlock(14);
  if (count == 100) Unlock(15);
}

void AchievementTrackerA::SyncOnLoad(const PlayRecordT& record) {
  if (const auto status = StatusOf(LoadCheckedBody); status && status->HasBeenUsed) UnlockMapped(LoadCheckedBody);
  // Minimums here, where ReportRecord21 tests equality: a loaded count of 250 queues both 14 and
  // 15, though neither exact value will be reported again.
  if (record.BodySwitchCount >= 1) Unlock(14);
  if (record.BodySwitchCount >= 100) Unlock(15);
  if (record.BrokenObjectCount >= 100) Unlock(43);
}

}  // namespace orvane
