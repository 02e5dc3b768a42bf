/*
 * Checks the seven field switches as observable values and the day cycle that the same panel
 * advances. The first test subscribes to each switch and compares the sequence of values its
 * observers receive. The second reaches the panel through the global map graph, as set on its
 * host, and reads the results from the shared GameState, which the fixture provides fresh.
 */
#include "boot/scenes/MapGraphHost.h"
#include "field/area/FieldSwitchPanel.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "support/GameStateFixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace field_switch_panel_test {

class FieldSwitchPanelTest : public gstest::FreshGameState {};

TEST_F(FieldSwitchPanelTest, EachSwitchNotifiesItsObserversOnlyWhenItsValueChanges) {
    auto panel = engine::GameObject::Create("Panel")->AddComponent<FieldSwitchPanel>();
    using Setter = void (FieldSwitchPanel::*)(bool);
    using Getter = const rx::IReadOnlyReactiveProperty<bool>& (FieldSwitchPanel::*)() const;
    // Pairs each setter with its getter, so index i stands for switch i + 1 in the loops below.
    const std::pair<Setter, Getter> switches[] = {
        {&FieldSwitchPanel::SetSwitch1, &FieldSwitchPanel::GetSwitch1}, {&FieldSwitchPanel::SetSwitch2, &FieldSwitchPanel::GetSwitch2},
        {&FieldSwitchPanel::SetSwitch3, &FieldSwitchPanel::GetSwitch3}, {&FieldSwitchPanel::SetSwitch4, &FieldSwitchPanel::GetSwitch4},
        {&FieldSwitchPanel::SetSwitch5, &FieldSwitchPanel::GetSwitch5}, {&FieldSwitchPanel::SetSwitch6, &FieldSwitchPanel::GetSwitch6},
        {&FieldSwitchPanel::SetSwitch7, &FieldSwitchPanel::GetSwitch7}};
    // Sized before the subscriptions, because the callbacks write to it by reference and index.
    std::vector<std::vector<bool>> seen(7);
    // Declared after seen, so it is destroyed before the lists the callbacks write to.
    std::vector<rx::Disposable> subscriptions;
    for (size_t i = 0; i < 7; ++i)
        subscriptions.push_back(((*panel).*switches[i].second)().Subscribe([&seen, i](bool v) { seen[i].push_back(v); }));
    // Subscribing already delivers the current false. Setting false again adds nothing, the first
    // true adds one value and the second true none, which leaves {false, true}.
    for (size_t i = 0; i < 7; ++i) {
        ((*panel).*switches[i].first)(false);  // already off
        ((*panel).*switches[i].first)(true);
        ((*panel).*switches[i].first)(true);
    }
    ((*panel).*switches[3].first)(false);
    for (size_t i = 0; i < 7; ++i) {
        // Index 3 is switch 4, the one turned off again after the loop, so it alone ends with a
        // second false.
        const std::vector<bool> expected = i == 3 ? std::vector<bool>{false, true, false} : std::vector<bool>{false, true};
        EXPECT_EQ(seen[i], expected) << "switch " << i + 1;
    }
    EXPECT_TRUE(panel->Switch7.Value());
}

TEST_F(FieldSwitchPanelTest, TheCycleAdvancesThroughTheMapGraphsPanelButNotDuringAQuest) {
    auto object = engine::GameObject::Create("MapGraph");
    auto host = object->AddComponent<MapGraphHost>();
    EXPECT_FALSE(GlobalGameState::MapGraph()->SwitchPanelOf()) << "unset until the scene sets it";
    host->SwitchPanel = object->AddComponent<FieldSwitchPanel>();
    const auto panel = GlobalGameState::MapGraph()->SwitchPanelOf();
    ASSERT_TRUE(panel);

    panel->AdvanceCycle();
    EXPECT_EQ(GameState::PhaseCount, 1);
    EXPECT_EQ(GameState::DayPhase, 1);
    // The count and phase are already 1 from the first advance, so a cycle that slipped through
    // would show as a change in either.
    GameState::IsQuestActive = true;
    GameState::TextTableA[GameState::PhaseKey] = GameState::SetMark;
    panel->AdvanceCycle();
    EXPECT_EQ(GameState::PhaseCount, 1) << "a quest refuses the cycle";
    EXPECT_EQ(GameState::DayPhase, 1);
}

}  // namespace field_switch_panel_test
}  // namespace orvane
