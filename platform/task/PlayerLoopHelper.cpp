#include "task/PlayerLoopHelper.h"

#include <array>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/Player.h"

namespace task {

namespace {

struct TimingQueue {
  std::vector<std::function<void()>> continuations;
  std::vector<std::function<bool()>> actions;
  std::vector<std::function<bool()>> pendingActions;  // added while the timing runs
  bool running = false;
  std::mutex postedMutex;  // guards posted and arrived: workers hand work over here
  std::vector<std::function<void()>> posted;
  // Handed over by a worker since the frame began: it joins posted when the next frame begins, so
  // the frame it runs in does not depend on when in a frame the worker finished.
  std::vector<std::function<void()>> arrived;
};

struct Loop {
  std::array<TimingQueue, kPlayerLoopTimingCount> timings;
  std::thread::id mainThread = std::this_thread::get_id();
  bool hooked = false;
  std::function<void()> preRun;
};

Loop& loop() {
  static Loop* l = new Loop();  // never destroyed: workers may post during static destruction
  return *l;
}

TimingQueue& queue(PlayerLoopTiming t) { return loop().timings[static_cast<size_t>(t)]; }

void RunTiming(PlayerLoopTiming t) {
  auto& l = loop();
  auto& q = queue(t);
  if (l.preRun) l.preRun();
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(q.postedMutex);
    posted.swap(q.posted);
  }
  for (auto& fn : posted) engine::Player::Guard(fn);
  if (!q.continuations.empty()) {
    std::vector<std::function<void()>> batch;
    batch.swap(q.continuations);
    for (auto& fn : batch) engine::Player::Guard(fn);
  }
  if (!q.actions.empty()) {
    q.running = true;
    size_t keep = 0;
    for (size_t i = 0; i < q.actions.size(); ++i) {
      bool more = false;
      auto& fn = q.actions[i];
      try {
        more = fn();
      } catch (...) {
        engine::Player::ReportException(std::current_exception());
      }
      if (more) {
        if (keep != i) q.actions[keep] = std::move(q.actions[i]);
        ++keep;
      }
    }
    q.actions.resize(keep);
    q.running = false;
  }
  if (!q.pendingActions.empty()) {
    for (auto& a : q.pendingActions) q.actions.push_back(std::move(a));
    q.pendingActions.clear();
  }
}

// At the start of a frame: what the workers handed over until now becomes due at its timing's next run.
void AdmitArrived() {
  for (auto& q : loop().timings) {
    std::lock_guard lock(q.postedMutex);
    if (q.arrived.empty()) continue;
    for (auto& fn : q.arrived) q.posted.push_back(std::move(fn));
    q.arrived.clear();
  }
}

void Hook(engine::Player::Phase phase, std::initializer_list<PlayerLoopTiming> timings) {
  std::vector<PlayerLoopTiming> list(timings);
  engine::Player::AddHook(phase, [list] {
    for (PlayerLoopTiming t : list) RunTiming(t);
  });
}

}  // namespace

void PlayerLoopHelper::Initialize() {
  auto& l = loop();
  if (l.hooked) return;
  l.hooked = true;
  using P = engine::Player::Phase;
  using T = PlayerLoopTiming;
  engine::Player::AddHook(P::FrameStart, [] { AdmitArrived(); });
  Hook(P::FrameStart, {T::TimeUpdate, T::LastTimeUpdate, T::Initialization, T::LastInitialization});
  Hook(P::EarlyUpdate, {T::EarlyUpdate, T::LastEarlyUpdate});
  Hook(P::FixedUpdateEnd, {T::FixedUpdate, T::LastFixedUpdate});
  Hook(P::PreUpdate, {T::PreUpdate, T::LastPreUpdate});
  Hook(P::Update, {T::Update});
  Hook(P::LastUpdate, {T::LastUpdate});
  Hook(P::PreLateUpdate, {T::PreLateUpdate, T::LastPreLateUpdate});
  Hook(P::PostLateUpdate, {T::PostLateUpdate});
  Hook(P::LastPostLateUpdate, {T::LastPostLateUpdate});
}

// The loop is in the frame from the start, as the engine's own loop is: hooked lazily, the first
// continuation queued from inside a phase would miss that phase's timing once and run a frame late
// only in the first frame that used it, and work posted from a worker before then would wait.
namespace {
const bool kLoopHooked = (PlayerLoopHelper::Initialize(), true);
}  // namespace

void PlayerLoopHelper::AddContinuation(PlayerLoopTiming timing, std::function<void()> fn) {
  Initialize();
  queue(timing).continuations.push_back(std::move(fn));
}

void PlayerLoopHelper::AddAction(PlayerLoopTiming timing, std::function<bool()> fn) {
  Initialize();
  auto& q = queue(timing);
  (q.running ? q.pendingActions : q.actions).push_back(std::move(fn));
}

void PlayerLoopHelper::AddAction(PlayerLoopTiming timing, std::shared_ptr<IPlayerLoopItem> item) {
  if (!item) throw std::invalid_argument("item");
  AddAction(timing, [item] { return item->MoveNext(); });
}

void PlayerLoopHelper::PostToMainThread(PlayerLoopTiming timing, std::function<void()> fn) {
  auto& q = queue(timing);
  const bool main = IsMainThread();
  std::lock_guard lock(q.postedMutex);
  (main ? q.posted : q.arrived).push_back(std::move(fn));
}

bool PlayerLoopHelper::IsMainThread() { return std::this_thread::get_id() == loop().mainThread; }
std::thread::id PlayerLoopHelper::MainThreadId() { return loop().mainThread; }

void PlayerLoopHelper::ResetForTests() {
  for (auto& q : loop().timings) {
    q.continuations.clear();
    q.actions.clear();
    q.pendingActions.clear();
    std::lock_guard lock(q.postedMutex);
    q.posted.clear();
    q.arrived.clear();
  }
}

size_t PlayerLoopHelper::PendingCount(PlayerLoopTiming timing) {
  auto& q = queue(timing);
  std::lock_guard lock(q.postedMutex);
  return q.continuations.size() + q.actions.size() + q.pendingActions.size() + q.posted.size() + q.arrived.size();
}

void PlayerLoopHelper::SetPreRunCallback(std::function<void()> fn) { loop().preRun = std::move(fn); }

}  // namespace task
