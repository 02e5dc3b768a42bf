#pragma once

#include <deque>
#include <memory>
#include <string>

#include "rx/Disposable.h"
#include "task/Task.h"

namespace orvane {

// Achievement identifiers waiting for the store client. A per-frame pump starts a worker that sends
// them one at a time, 100 ms of game time apart, while the queue is enabled and no event script has
// commands running. Identifiers wait while the store connection has not started the client.
class AchievementUnlockQueue : public std::enable_shared_from_this<AchievementUnlockQueue> {
public:
  static constexpr int SpacingMilliseconds = 100;
  static constexpr const char* UnlockLog = "Achievement unlocked: ";
  static constexpr const char* ResetLog = "All achievements and statistics reset.";
  static constexpr const char* ClearLog = "Achievement cleared: ";

  // Subscribes the pump to the frame; call once, after construction through make_shared.
  static std::shared_ptr<AchievementUnlockQueue> Create();
  ~AchievementUnlockQueue();

  // Appends the identifier unless it is already waiting.
  void Enqueue(const std::string& name);
  // Starts a worker when anything waits, whether enabled or not.
  void FlushNow();
  void Pump();
  task::Task<void> UnlockAllAsync();
  void ResetAll();
  void Clear(const std::string& name);
  // Ends the pump; waiting identifiers stay.
  void Dispose();

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  bool Running() const { return running_ > 0; }
  const std::deque<std::string>& Pending() const { return pending_; }
  bool IsDisposed() const { return frameSubscription_.IsDisposed(); }

  // Whether the store connection started the client (SteamBootstrap::Initialized); tested before every store call.
  static bool ClientReady();

private:
  AchievementUnlockQueue() = default;

  rx::Disposable frameSubscription_;
  int running_ = 0;
  std::deque<std::string> pending_;
  bool enabled_ = false;
};

}  // namespace orvane
