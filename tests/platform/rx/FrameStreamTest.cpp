// Streams driven by the frame loop and the clock.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/Engine.h"
#include "rx/DelayFrame.h"
#include "rx/RxKit.h"

using engine::Player;
using namespace std::chrono_literals;

namespace {

// Logs its value once per update; the tests use it mainly as a component to attach streams to.
struct Ticker : engine::MonoBehaviour {
  int value = 0;
  std::vector<int> log;
  void Update() override { log.push_back(value); }
};

// The first value, 0, arrives in the frame after subscribing, not at once. The step after Dispose
// adds nothing.
TEST(FrameStreams, EveryUpdateCountsFromTheNextFrame) {
  std::vector<std::pair<int64_t, int>> seen;
  auto sub = rx::EveryUpdate().Subscribe([&](const int64_t& n) { seen.emplace_back(n, engine::Time::frameCount()); });
  Player::Step(3);
  sub.Dispose();
  Player::Step();
  EXPECT_EQ(seen, (std::vector<std::pair<int64_t, int>>{{0, 1}, {1, 2}, {2, 3}}));

  int late = 0, fixed = 0;
  engine::Time::set_fixedDeltaTime(1.0f / 120.0f);
  // Take ends these streams by themselves, so the counts stop at 2 and 3 although five frames run.
  rx::EveryLateUpdate().Take(2).Subscribe([&](const int64_t&) { ++late; });
  rx::EveryFixedUpdate().Take(3).Subscribe([&](const int64_t&) { ++fixed; });
  Player::Step(5);
  EXPECT_EQ(late, 2);
  EXPECT_EQ(fixed, 3);
}

// At 60 frames a second 100 ms is 6 frames, so the timer is still silent after 5. The interval of
// 50 ms fires every 3 frames, which makes 4 values, 0 to 3, over 12 frames.
TEST(FrameStreams, TimerAndInterval) {
  Player::SetFrameRate(60);
  std::vector<int> once, every;
  bool done = false;
  rx::Timer(100ms).Subscribe([&](const int64_t&) { once.push_back(engine::Time::frameCount()); }, [&] { done = true; });
  auto sub = rx::Interval(50ms).Subscribe([&](const int64_t& n) { every.push_back(static_cast<int>(n)); });
  Player::Step(5);
  EXPECT_TRUE(once.empty());
  Player::Step();
  EXPECT_EQ(once, (std::vector<int>{6}));
  EXPECT_TRUE(done);
  Player::Step(6);
  EXPECT_EQ(every, (std::vector<int>{0, 1, 2, 3}));
  engine::Time::set_timeScale(0);
  Player::Step(10);
  EXPECT_EQ(every.size(), 4u);  // scaled time stands still
  sub.Dispose();  // the interval never ends by itself, and it writes into this test's locals
}

// The stream pauses while the object is inactive and goes on with the same subscription
// afterwards: 2 updates, none for two frames, then a third. It completes once the object is
// destroyed.
TEST(FrameStreams, AComponentsUpdateStreamLivesWithItsObject) {
  auto go = engine::GameObject::Create("T");
  auto t = go->AddComponent<Ticker>();
  int updates = 0;
  bool completed = false;
  rx::UpdateAsObservable(t.get()).Subscribe([&](const rx::Unit&) { ++updates; }, [&] { completed = true; });
  Player::Step(2);
  go->SetActive(false);
  Player::Step(2);
  EXPECT_EQ(updates, 2);
  go->SetActive(true);
  Player::Step();
  EXPECT_EQ(updates, 3);
  int lates = 0;
  rx::LateUpdateAsObservable(t.get()).Subscribe([&](const rx::Unit&) { ++lates; });
  Player::Step(2);
  EXPECT_EQ(lates, 2);
  engine::Object::Destroy(go.get());
  // The destruction is carried through within this step, so completion is checked after it.
  Player::Step();
  EXPECT_TRUE(completed);
}

// Both subscriptions share a single trigger component on the object, which the first one adds and
// the second finds again.
TEST(FrameStreams, TriggerStreamsComeFromOneTriggerComponent) {
  auto go = engine::GameObject::Create("T");
  auto t = go->AddComponent<Ticker>();
  std::vector<engine::Collider*> entered;
  int exits = 0;
  rx::OnTriggerEnterAsObservable(t.get()).Subscribe([&](engine::Collider* c) { entered.push_back(c); });
  rx::OnTriggerExitAsObservable(t.get()).Subscribe([&](engine::Collider*) { ++exits; });
  ASSERT_EQ(go->GetComponents<rx::ObservableTriggerTrigger>().size(), 1u);
  // The physics kit delivers the messages to every component of the object.
  for (auto& b : go->GetComponents<engine::MonoBehaviour>()) b->OnTriggerEnter(nullptr);
  // Called on the trigger component directly, since that is where the streams get their messages.
  go->GetComponent<rx::ObservableTriggerTrigger>()->OnTriggerExit(nullptr);
  EXPECT_EQ(entered.size(), 1u);
  EXPECT_EQ(exits, 1);
}

TEST(FrameStreams, ObserveEveryValueChangedEmitsChangesAndEndsWithItsTarget) {
  auto go = engine::GameObject::Create("T");
  auto t = go->AddComponent<Ticker>();
  std::vector<int> seen;
  bool completed = false;
  rx::ObserveEveryValueChanged(t.get(), [](Ticker& k) { return k.value; })
      .Subscribe([&](const int& v) { seen.push_back(v); }, [&] { completed = true; });
  // The current value is emitted on subscribing, before any frame has run.
  EXPECT_EQ(seen, (std::vector<int>{0}));
  Player::Step();
  t->value = 5;
  Player::Step(2);
  t->value = 6;
  t->value = 5;  // read once per frame: no change seen
  Player::Step();
  EXPECT_EQ(seen, (std::vector<int>{0, 5}));
  // Only the component is destroyed, not its object; that is enough to end the stream.
  engine::Object::Destroy(t.get());
  Player::Step(2);
  EXPECT_TRUE(completed);
}

}  // namespace

namespace delay_frame_test {

// Every value waits out its own delay. 1 and 2 are sent at the start and arrive at start + 2, 3 is
// sent one frame later and arrives at start + 3. The end is sent at start + 4 and arrives at start
// + 6, after all the values.
TEST(FrameStreams, DelayFrameDeliversEachValueAndTheEndFramesLaterInOrder) {
  rx::Subject<int> subject;
  std::vector<std::pair<int, int>> seen;  // value (-1 for the end), frame
  auto sub = rx::DelayFrame(subject.AsObservable(), 2).Subscribe(
      [&](const int& v) { seen.emplace_back(v, engine::Time::frameCount()); },
      [&] { seen.emplace_back(-1, engine::Time::frameCount()); });
  const int start = engine::Time::frameCount();
  subject.OnNext(1);
  subject.OnNext(2);
  Player::Step();
  subject.OnNext(3);
  EXPECT_TRUE(seen.empty());
  Player::Step(3);
  subject.OnCompleted();
  Player::Step(2);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, start + 2}, {2, start + 2}, {3, start + 3}, {-1, start + 6}}));
  sub.Dispose();

  // Ending the subscription drops what waits; zero frames pass values on at once.
  seen.clear();
  rx::Subject<int> other;
  auto dropped = rx::DelayFrame(other.AsObservable(), 1).Subscribe([&](const int& v) { seen.emplace_back(v, 0); });
  other.OnNext(7);
  // Disposed before a frame has passed, so the waiting 7 never arrives.
  dropped.Dispose();
  Player::Step(2);
  auto direct = rx::DelayFrame(other.AsObservable(), 0).Subscribe([&](const int& v) { seen.emplace_back(v, 1); });
  // No step follows before the check, so 8 must be delivered inside this call.
  other.OnNext(8);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{8, 1}}));
  direct.Dispose();
  // A negative delay throws when the stream is built, without a subscription.
  EXPECT_THROW(rx::DelayFrame(other.AsObservable(), -1), std::out_of_range);
}

}  // namespace delay_frame_test
