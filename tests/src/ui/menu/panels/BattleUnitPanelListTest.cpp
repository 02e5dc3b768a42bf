// The battle HUD's unit panels and count label, on a HUD with its window loader.
#include "ui/menu/panels/BattleUnitPanelList.h"

#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/presentation/CountLabel.h"
#include "presentation/hud/QuestTrackerHud.h"
#include "ui/hud/widgets/UnitNamePanel.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/info/tutorial/TextHolder.h"

#include "src/masterdata/tables10/Fixture.h"
#include "src/presentation/HudFixture.h"
#include "support/CharacterStubs.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/status/StatusSetup.h"
#include "masterdata/tables/BodyTag.h"

#include "addressables/Addressables.h"
#include "localization/StringTable.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace battle_unit_panel_list_test {

using namespace engine;
using namespace orvane;

// A plain struct created inside each test. Its destructor also runs when an ASSERT leaves the test
// early, so the globals are cleared in that case too.
struct PanelScene : orvane::testing::HudScene {
    Ref<BattleContext> battle;
    Ref<BattleUnitPanelList> panels;

    PanelScene() {
        // The window loader belongs to a HUD that loads its content through Addressables, so this
        // is brought up first.
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        auto object = GameObject::Create("Loader");
        object->AddComponent<ui::Canvas>();
        auto loader = object->AddComponent<UiWindowLoader>();
        loader->canvas = object->GetComponent<ui::Canvas>();
        hud->windowLoader = loader;
        battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
        // The battle is made known before the panel list is created, so the list never starts
        // without one.
        GlobalGameState::SetBattle(battle);
        battle->QuestTracker = battle->gameObject()->AddComponent<QuestTrackerHud>();
        panels = GameObject::Create("Panels")->AddComponent<BattleUnitPanelList>();
    }
    ~PanelScene() {
        // These globals would otherwise carry this scene's objects into the next test.
        GlobalGameState::SetUnitPanels({});
        GlobalGameState::SetBattle({});
        GlobalGameState::SetHud({});
    }
};

TEST(BattleUnitPanelList, AnEmptyBattleBuildsNoPanelsAndTwoTextsShareOneMarker) {
    PanelScene s;
    // The list has registered itself; the scene only clears this global and never sets it.
    EXPECT_EQ(GlobalGameState::UnitPanels(), s.panels);
    EXPECT_TRUE(s.panels->Rebuild().empty());
    EXPECT_TRUE(s.panels->OtherGroup.empty());
    EXPECT_TRUE(s.panels->Panels.empty());

    localization::StringTableEntry first(nullptr, 1, "Defeat the wolves");
    localization::StringTableEntry second(nullptr, 2, "Survive");
    s.panels->ShowMessageText(first);
    const Ref<GameObject> marker = s.panels->MarkerInstance;
    ASSERT_TRUE(marker);
    // The second text reuses the marker of the first and replaces only the value, so one tracker
    // entry is kept.
    s.panels->ShowMessageText(second);
    EXPECT_EQ(s.panels->MarkerInstance, marker);
    EXPECT_EQ(s.battle->QuestTracker->TrackedMarker, marker);
    // The cast does no check at run time, so it relies on the tracker storing a std::string here.
    const auto text = std::static_pointer_cast<std::string>(s.battle->QuestTracker->ValueProperty.Value());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "Survive");
}

TEST(BattleUnitPanelList, ClearingDestroysPanelsStillOnScreenAndRemoveIgnoresStrangers) {
    PanelScene s;
    auto kept = GameObject::Create("Kept")->AddComponent<UnitNamePanel>();
    auto gone = GameObject::Create("Gone")->AddComponent<UnitNamePanel>();
    s.panels->AddPanel(kept);
    // Adding the same panel again is ignored, so the three calls leave two entries.
    s.panels->AddPanel(kept);
    s.panels->AddPanel(gone);
    EXPECT_EQ(s.panels->Panels.size(), 2u) << "a panel is listed once";
    s.panels->RemovePanel(gone);
    // By now the panel is no longer in the list, and the second removal must pass without effect.
    s.panels->RemovePanel(gone);
    // Destroy takes effect with the frame, so the reference is tested only after a step.
    Player::Step();
    EXPECT_FALSE(gone);
    // The panel kept in the list is destroyed along with its entry and not merely forgotten.
    s.panels->ClearPanels();
    Player::Step();
    EXPECT_TRUE(s.panels->Panels.empty());
    EXPECT_FALSE(kept) << "a unit removed alive leaves no panel behind";
}

TEST(CountLabel, ShowsTheCountAndHidesWhenTheBattleEnds) {
    PanelScene s;
    // The battle runs before the label exists, so the label has to read the present state and not
    // wait for a change.
    s.battle->Busy.SetValue(true);
    auto object = GameObject::Create("Count");
    auto label = object->AddComponent<CountLabel>();
    label->LabelObject = GameObject::Create("CountText");
    label->Label = label->LabelObject->AddComponent<ui::Text>();
    label->Marker = GameObject::Create("Marker")->AddComponent<ui::Text>();
    // The label gets a frame to register itself before the global is read.
    Player::Step();
    EXPECT_EQ(GlobalGameState::ListenerToggle(), label);
    label->SetCount(12);
    EXPECT_EQ(label->Label->text(), "12");
    EXPECT_TRUE(label->Marker->enabled());
    label->SetCount(0);
    // A count of 0 turns off only the marker; the label object depends on the battle alone.
    EXPECT_FALSE(label->Marker->enabled()) << "the quiet text";
    EXPECT_TRUE(label->LabelObject->activeSelf()) << "visible while the battle runs";
    s.battle->Busy.SetValue(false);
    // No frame is stepped in between, so the label reacts to the change of the value itself.
    EXPECT_FALSE(label->LabelObject->activeSelf());
    Object::Destroy(object);
    Player::Step();
    // The destroyed label must not remain as the registered listener.
    EXPECT_FALSE(GlobalGameState::ListenerToggle());
}

TEST(BattleUnitPanelList, AUnitIsOfTheAcceptedKindWhenItsTagNameHoldsTheKindBytesAnywhere) {
    auto object = GameObject::Create("Unit");
    auto character = object->AddComponent<testsupport::RecordingCharacter>();
    auto unit = object->AddComponent<StatusSetup>();
    character->Components = std::make_shared<CharacterComponentBundle>();
    // The kind is read from the unit in the character's bundle, so without this link the tag row
    // set below would not be found.
    character->Components->Component = unit;
    struct Case {
        const char* name;
        bool accepted;
    };
    // The kind bytes have to stand together: "cave_boss_02" holds "boss" in its middle, while
    // "cave_bos_s" has the same letters broken by an underscore.
    for (const Case& c : {Case{"boss", true}, Case{"cave_boss_02", true}, Case{"cave_bos_s", false},
                          Case{"", false}}) {
        masterdata::BodyTagT row;
        row.Id = 1, row.Name = c.name;
        unit->Calculator->SetTagRow(t10::Rows<BodyTag>({row}).front());
        EXPECT_EQ(BattleUnitPanelList::IsAcceptedKind(character), c.accepted) << c.name;
    }
}

}  // namespace battle_unit_panel_list_test
