/*
 * Holds achievement identifiers until the Steam client can take them, then sends them in order of
 * arrival. A frame subscription calls Pump, which starts the coroutine worker when the queue is
 * enabled and idle; FlushNow starts one directly. Workers share the pending list and stop when it
 * is empty or the client is not ready.
 */
#include "save/AchievementUnlockQueue.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "foundation/hooks/EventPlayback.h"
#include "save/AchievementHooks.h"
#include "rx/ObservableSources.h"
#include "steam/SteamApi.h"
#include "task/Waits.h"

namespace orvane {

std::shared_ptr<AchievementUnlockQueue> AchievementUnlockQueue::Create() {
  std::shared_ptr<AchievementUnlockQueue> queue(new AchievementUnlockQueue());
  // The queue owns the subscription and the subscription owns this lambda; a strong pointer here
  // would form a cycle and keep the queue alive.
  std::weak_ptr<AchievementUnlockQueue> weak = queue;
  queue->frameSubscription_ = rx::EveryUpdate().Subscribe([weak](const int64_t&) {
    if (auto self = weak.lock()) self->Pump();
  });
  return queue;
}

AchievementUnlockQueue::~AchievementUnlockQueue() { frameSubscription_.Dispose(); }

bool AchievementUnlockQueue::ClientReady() { return AchievementHooks::ClientReady && AchievementHooks::ClientReady(); }

void AchievementUnlockQueue::Enqueue(const std::string& name) {
  // A condition met again and again while nothing is sent queues its identifier once.
  if (std::find(pending_.begin(), pending_.end(), name) != pending_.end()) return;
  pending_.push_back(name);
}

void AchievementUnlockQueue::FlushNow() {
  if (!pending_.empty()) UnlockAllAsync().Forget();
}

void AchievementUnlockQueue::Pump() {
  if (!enabled_) return;
  if (EventPlayback::HasRunningCommands()) return;
  if (pending_.empty() || Running()) return;
  // Identifiers wait for a client that starts late.
  if (!ClientReady()) return;
  UnlockAllAsync().Forget();
}

task::Task<void> AchievementUnlockQueue::UnlockAllAsync() {
  // Keeps the queue alive across the awaits, since the caller forgets the task.
  auto self = shared_from_this();
  // A counter rather than a flag, because FlushNow may start a worker while another is waiting.
  ++running_;
  // Readiness is tested again after each delay; if the client is gone, the rest stays pending.
  while (!pending_.empty() && ClientReady()) {
    // Copied before the pop, which destroys the element. Popping before the delay also lets a
    // second worker take the next identifier.
    const std::string name = pending_.front();
    pending_.pop_front();
    auto* stats = steam::SteamUserStats();
    steam::SteamAPI_ISteamUserStats_SetAchievement(stats, name.c_str());
    // SetAchievement changes the client's local state; StoreStats submits it.
    steam::SteamAPI_ISteamUserStats_StoreStats(stats);
    engine::Debug::Log(std::string(UnlockLog) + name);
    co_await task::Delay(SpacingMilliseconds);
  }
  --running_;
}

void AchievementUnlockQueue::ResetAll() {
  if (ClientReady()) {
    auto* stats = steam::SteamUserStats();
    // The true argument resets achievements along with the statistics.
    steam::SteamAPI_ISteamUserStats_ResetAllStats(stats, true);
    steam::SteamAPI_ISteamUserStats_StoreStats(stats);
  }
  engine::Debug::Log(ResetLog);
}

void AchievementUnlockQueue::Clear(const std::string& name) {
  if (ClientReady()) {
    auto* stats = steam::SteamUserStats();
    steam::SteamAPI_ISteamUserStats_ClearAchievement(stats, name.c_str());
    steam::SteamAPI_ISteamUserStats_StoreStats(stats);
  }
  engine::Debug::Log(std::string(ClearLog) + name);
}

void AchievementUnlockQueue::Dispose() { frameSubscription_.Dispose(); }

}  // namespace orvane
