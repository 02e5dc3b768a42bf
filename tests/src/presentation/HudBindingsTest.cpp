/*
 * Runs HUD components in a small built scene and checks what they show: a row of effect icons, a
 * quest tracker relaying to its view, a name label placed over a target, and a set of sound
 * events. The tests change a registry entry or a property and then look at the component.
 * Player::Step is called where a component has to notice the change in a frame, and left out where
 * the change itself must carry the value across. The scene fixture supplies the canvas for the
 * icon list and the HUD root for the label.
 */
#include "presentation/hud/QuestTrackerHud.h"
#include "presentation/sound/SoundEventSet.h"
#include "presentation/hud/TargetNameLabel.h"
#include "presentation/hud/TargetNameLabelBinder.h"
#include "presentation/hud/TimedEffectIconList.h"

#include "character/status/StatusSetup.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "presentation/hud/TimedEffectIcon.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/parts/HudTargetPart.h"
#include "presentation/hud/QuestTrackerView.h"

#include "HudFixture.h"

#include "engine/Engine.h"
#include "engine/core/ScriptableObject.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

using engine::GameObject;
using engine::Player;
using engine::Ref;

// A body the character status registry can hold as the active one.
struct Body {
    Ref<GameObject> root;
    Ref<TimedEffectRegistry> effects;

    explicit Body(const std::string& name) {
        root = GameObject::Create(name);
        effects = root->AddComponent<TimedEffectRegistry>();
        // The setup component points at the registry on the same object, so code that is given
        // only the root can reach the effects.
        root->AddComponent<StatusSetup>()->TimedEffects = effects;
    }
    // Even values of i add an extendable effect under 1 and odd values a single one under 2, with
    // i as the second argument. A count of 3 thus gives (1, 0), (2, 1), (1, 2). The numbering
    // starts at 0 on each call, so a second call on one body passes the same pairs again.
    void AddEffects(int count) {
        for (int i = 0; i < count; ++i) {
            if (i % 2 == 0)
                effects->AddExtendable(1, i, 100.0f, {}, {}, 0.0f);
            else
                effects->AddSingle(2, i, 100.0f, {}, {}, 0.0f);
        }
    }
};

class HudBindingsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object per test, so the HUD and canvas are created before
    // each test body runs.
    testing::HudScene scene;
};

TEST_F(HudBindingsTest, TheIconRowShowsAtMostTwentyIconsAndStartsAgainForANewBody) {
    auto prefabObject = GameObject::Create("IconPrefab");
    auto prefab = prefabObject->AddComponent<TimedEffectIcon>();
    auto list = scene.AddSpawner<TimedEffectIconList>("Icons");
    list->IconPrefab = prefab;
    Body first("First");
    CharacterStatusRegistry::Instance()->ActiveBody = first.root;
    // The list takes up the active body in this step. It has to happen before effects are added,
    // because the icons are counted right after AddEffects with no further step.
    Player::Step();

    // i runs from 0 to 20, which is eleven extendable and ten single effects, so the limit of
    // twenty counts both kinds together.
    first.AddEffects(21);
    ASSERT_EQ(list->Icons().size(), 20u) << "the twenty-first effect is ignored";
    // Icons stand in the order the effects were added. Index 0 shows i = 0, an extendable effect
    // held in effectSlotA, and index 1 shows i = 1, a single effect held in effectSlotB.
    const auto firstIcon = list->Icons().front()->GetComponent<TimedEffectIcon>();
    EXPECT_EQ(firstIcon->effectSlotA.Value(), first.effects->ExtendableEffects.at(1).at(0));
    const auto secondIcon = list->Icons()[1]->GetComponent<TimedEffectIcon>();
    EXPECT_EQ(secondIcon->effectSlotB.Value(), first.effects->SingleEffects.at(2).at(1));
    EXPECT_EQ(firstIcon->transform()->parent(), list->transform());

    // A copy is needed because the list empties its own vector. The copied references then test
    // false once their objects are destroyed.
    std::vector<Ref<GameObject>> oldIcons = list->Icons();
    Body second("Second");
    CharacterStatusRegistry::Instance()->ActiveBody = second.root;
    Player::Step();
    EXPECT_TRUE(list->Icons().empty());
    for (const auto& icon : oldIcons) EXPECT_FALSE(icon) << "icons of the old body are destroyed";
    first.AddEffects(2);
    EXPECT_TRUE(list->Icons().empty()) << "the old body is no longer watched";
    second.AddEffects(3);
    EXPECT_EQ(list->Icons().size(), 3u);

    // Having no active body is a valid state: the row is cleared and nothing new is watched.
    CharacterStatusRegistry::Instance()->ActiveBody = {};
    Player::Step();
    EXPECT_TRUE(list->Icons().empty());
}

TEST_F(HudBindingsTest, TheQuestTrackerRelaysToItsViewAndAnswersTrueWithoutOne) {
    auto tracker = GameObject::Create("Tracker")->AddComponent<QuestTrackerHud>();
    EXPECT_TRUE(tracker->GetTargetFlag());
    auto view = GameObject::Create("View")->AddComponent<QuestTrackerView>();
    tracker->View = view;
    // The view is in place before this step and the properties change after it, so the values
    // checked below arrive by the writes themselves.
    Player::Step();
    // Shared pointers compare by address, so the view must hold this very object and not another
    // one containing 7.
    auto value = std::make_shared<int>(7);
    tracker->ValueProperty.SetValue(value);
    tracker->FlagProperty.SetValue(true);
    EXPECT_EQ(view->Value.Value(), value);
    EXPECT_TRUE(view->Flag.Value());
    EXPECT_FALSE(tracker->GetTargetFlag()) << "the view's own flag";
    view->TargetFlag = true;
    EXPECT_TRUE(tracker->GetTargetFlag());
    // Takes effect at once, so the next calls already meet a dead view reference without a frame
    // in between.
    GameObject::DestroyImmediate(view->gameObject());
    EXPECT_TRUE(tracker->GetTargetFlag());
    tracker->FlagProperty.SetValue(false);  // no view: nothing to write
}

TEST_F(HudBindingsTest, TheNameLabelFollowsTheCurrentTargetsAnchor) {
    auto cameraObject = GameObject::Create("HudCamera");
    cameraObject->transform()->set_position(engine::Vector3(0, 0, -10));
    auto uiCamera = cameraObject->AddComponent<engine::Camera>();
    scene.hud->uiCamera = uiCamera;
    auto managerObject = GameObject::Create("HudManager");
    ui::EnsureRectTransform(managerObject.get());
    scene.hud->manager = managerObject->AddComponent<HudPopupSequencer>();
    auto targetPart = managerObject->AddComponent<HudTargetPart>();
    scene.hud->manager->TargetPart = targetPart;
    // The id is set before any target exists; the label text is later searched for "12".
    targetPart->CurrentTarget->NameId = 12;

    auto labelObject = GameObject::Create("Label");
    ui::EnsureRectTransform(labelObject.get());
    auto label = labelObject->AddComponent<TargetNameLabel>();
    label->NameText = GameObject::Create("Name")->AddComponent<ui::Text>();
    // A known text that shows whether the binder has written to the label at all.
    label->NameText->set_text("before");
    auto binder = labelObject->AddComponent<TargetNameLabelBinder>();
    binder->Label = label;
    Player::Step();

    chartest::CharacterRig withoutAnchor("Plain", engine::Vector3(0, 0, 0));
    // The checks follow without a step, so they cover the binder's reaction to the changed target.
    // Without an overhead anchor it must leave both text and position alone.
    targetPart->CurrentTarget->Target.SetValue(withoutAnchor.character);
    EXPECT_EQ(label->NameText->text(), "before") << "no anchor: nothing changes";
    EXPECT_EQ(label->transform()->localPosition(), engine::Vector3(0, 0, 0));

    chartest::CharacterRig target("Target", engine::Vector3(2, 1, 0));
    auto anchor = GameObject::Create("Anchor");
    anchor->transform()->set_position(engine::Vector3(2, 3, 0));
    // The anchor is attached before the target is set, since the label is expected to be placed as
    // soon as the target changes.
    target.character->Components->OverheadAnchor = anchor->transform();
    targetPart->CurrentTarget->Target.SetValue(target.character);
    EXPECT_NE(label->NameText->text(), "before");
    EXPECT_NE(label->NameText->text().find("12"), std::string::npos) << label->NameText->text();
    const engine::Vector3 placed = label->transform()->localPosition();
    EXPECT_NE(placed, engine::Vector3(0, 0, 0));

    // Only the anchor moves, from x = 2 to x = -2, and the target stays the same. No change is
    // announced, so the label can follow only through its frame update. The test checks the
    // direction and not an exact position.
    anchor->transform()->set_position(engine::Vector3(-2, 3, 0));
    Player::Step();
    EXPECT_LT(label->transform()->localPosition().x, placed.x) << "the label follows in late update";

    scene.hud->uiCamera = {};
    const engine::Vector3 held = label->transform()->localPosition();
    // The anchor returns to x = 2, which would pull the label back to the right if it were still
    // being followed.
    anchor->transform()->set_position(engine::Vector3(2, 3, 0));
    Player::Step();
    EXPECT_EQ(label->transform()->localPosition(), held) << "no HUD camera: the label stays";
}

TEST_F(HudBindingsTest, TheSoundSetPlaysTheThirdAndStopsWhatIsSet) {
    GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
    auto set = GameObject::Create("Sounds")->AddComponent<SoundEventSet>();
    // Slot 1 is left empty so that StopAll has a gap to skip.
    for (int i : {0, 2, 3}) {
        set->Events[i] = engine::ScriptableObject::CreateInstance<sound::SoundEvent>();
        set->Events[i]->set_name("sound" + std::to_string(i));
    }
    Player::Step();
    // Clears the record after the first frame, so that only the three calls below are compared.
    sound::SoundManager::ClearRecorded();
    set->PlayThird();
    set->StopFourth();
    set->StopAll();
    // One list of "operation name" texts checks order, missing calls and extra calls together.
    // PlayThird uses index 2 and StopFourth index 3, then StopAll goes through 0, 2, 3. Sound3 is
    // therefore stopped twice: StopAll does not leave out what was stopped before.
    std::vector<std::string> calls;
    for (const auto& call : sound::SoundManager::Recorded()) {
        calls.push_back(call.operation + " " + call.eventName);
        if (call.operation == "Stop2D") {
            EXPECT_TRUE(call.flagA);
        }
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"Play2D sound2", "Stop2D sound3", "Stop2D sound0", "Stop2D sound2",
                                               "Stop2D sound3"}));
}

}  // namespace
}  // namespace orvane
