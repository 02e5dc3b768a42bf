/*
 * Checks how callback objects are attached to the gameplay actions and detached again, and how the
 * action maps are switched on and off. Recorder shows which calls a key tap really delivers, while
 * HandlerCounts reads the subscriber lists themselves and so also finds leftovers that no tap
 * would reveal. Tests that tap a key enable the gameplay map first, because disabled actions do
 * not react.
 */
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "input/GameInputActions.h"
#include "inputsys/InputActionMap.h"
#include "src/input/InputHubFixture.h"

namespace {

using inputsys::InputActionPhase;
using inputsys::Key;
using orvane::GameInputActions;
using orvane::GameplayActions;
using orvane::IGameplayActions;

using ActionMaps = inputtest::InputLayerTest;

// Records (action, phase) for every call it gets.
class Recorder : public IGameplayActions {
public:
  std::vector<std::pair<int, InputActionPhase>> calls;

// The number is passed as text: 08 is pasted into the name OnAction08 and turned into the string
// "08", which std::stoi reads in base ten as 8. Used directly as a number, 08 would be an invalid
// octal literal.
#define ORVANE_RECORD(k) \
  void OnAction##k(const Context& context) override { calls.emplace_back(std::stoi(#k), context.phase()); }
  ORVANE_RECORD(01)
  ORVANE_RECORD(02)
  ORVANE_RECORD(03)
  ORVANE_RECORD(04)
  ORVANE_RECORD(05)
  ORVANE_RECORD(06)
  ORVANE_RECORD(07)
  ORVANE_RECORD(08)
  ORVANE_RECORD(09)
  ORVANE_RECORD(10)
  ORVANE_RECORD(11)
  ORVANE_RECORD(12)
#undef ORVANE_RECORD
};

// The handlers subscribed to each phase of each gameplay action.
std::vector<size_t> HandlerCounts(const GameplayActions& map) {
  std::vector<size_t> counts;
  // Pushes three counts for each action, in map order, so 12 actions give 36 numbers and two
  // results can be compared as a whole.
  for (auto* action : map.Get()->actions()) {
    counts.push_back(action->started.size());
    counts.push_back(action->performed.size());
    counts.push_back(action->canceled.size());
  }
  return counts;
}

TEST_F(ActionMaps, ARegisteredInstanceHearsEveryPhaseThroughTheActionsOwnMethod) {
  GameInputActions actions;
  auto gameplay = actions.Gameplay();
  gameplay.Enable();
  Recorder recorder;
  gameplay.AddCallbacks(&recorder);
  gameplay.AddCallbacks(&recorder);  // once only
  Tap(keyboard->spaceKey());        // jump, action 8
  EXPECT_EQ(recorder.calls, (std::vector<std::pair<int, InputActionPhase>>{
                                {8, InputActionPhase::Started}, {8, InputActionPhase::Performed},
                                {8, InputActionPhase::Canceled}}));
}

TEST_F(ActionMaps, RemovingAndSettingCallbacksLeavesEachInstanceSubscribedAtMostOnce) {
  GameInputActions actions;
  auto gameplay = actions.Gameplay();
  gameplay.Enable();
  const auto none = HandlerCounts(gameplay);
  // One handler in each phase of each action; a double subscription would show up as a 2.
  const std::vector<size_t> once(none.size(), 1);
  Recorder a, b;

  gameplay.RemoveCallbacks(&a);  // not registered: nothing
  gameplay.AddCallbacks(nullptr);
  EXPECT_EQ(HandlerCounts(gameplay), none);

  gameplay.AddCallbacks(&a);
  gameplay.SetCallbacks(&a);  // unregistered and registered again, once
  EXPECT_EQ(HandlerCounts(gameplay), once);

  gameplay.SetCallbacks(&b);  // replaces a
  Tap((*keyboard)[Key::F]);   // interact, action 10
  EXPECT_TRUE(a.calls.empty());
  // One tap runs through started, performed and canceled, hence three calls.
  EXPECT_EQ(b.calls.size(), 3u);
  EXPECT_EQ(b.calls.front().first, 10);

  gameplay.RemoveCallbacks(&b);
  Tap((*keyboard)[Key::F]);
  EXPECT_EQ(b.calls.size(), 3u);

  gameplay.AddCallbacks(&a);
  gameplay.SetCallbacks(nullptr);
  // Setting null still removes what was registered before, so a is gone and nothing takes its
  // place.
  EXPECT_EQ(HandlerCounts(gameplay), none);
}

TEST_F(ActionMaps, OtherHandlersOfTheActionsStayWhenCallbacksGo) {
  GameInputActions actions;
  auto gameplay = actions.Gameplay();
  gameplay.Enable();
  int own = 0;
  // Subscribed directly on the action, beside the recorder. Removing callbacks must take away just
  // the recorder's handlers; clearing the whole list would leave own at 0.
  gameplay.Action08()->started += [&](const auto&) { ++own; };
  Recorder recorder;
  gameplay.AddCallbacks(&recorder);
  gameplay.RemoveCallbacks(&recorder);
  Tap(keyboard->spaceKey());
  EXPECT_EQ(own, 1);
  EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ActionMaps, TheMapValuesSwitchTheirOwnMapOnly) {
  GameInputActions actions;
  actions.UI().Enable();
  // UI() is called anew each time, yet sees the earlier Enable: the state lives in the map and not
  // in the returned value.
  EXPECT_TRUE(actions.UI().enabled());
  EXPECT_FALSE(actions.Gameplay().enabled());
  actions.UI().Disable();
  EXPECT_FALSE(actions.UI().enabled());
  // A single action enabled on its own makes its map count as enabled.
  actions.UI().Action03()->Enable();
  EXPECT_TRUE(actions.UI().enabled());
}

TEST_F(ActionMaps, AValueWithoutAWrapperHasNothingToHandOut) {
  GameplayActions empty;
  EXPECT_THROW(empty.Get(), engine::NullReferenceException);
  EXPECT_THROW(empty.Action01(), engine::NullReferenceException);
}

}  // namespace
