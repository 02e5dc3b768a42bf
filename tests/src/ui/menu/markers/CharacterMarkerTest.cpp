// The target marker (placed once per prompt state, then following x; a target whose parent has no
// character) and the value label (placed at its anchor, the fallback text).
#include "ui/menu/markers/CharacterMarker.h"
#include "ui/menu/markers/CharacterMarkerBinder.h"
#include "ui/menu/markers/ValueLabel.h"
#include "ui/menu/markers/ValueLabelBinder.h"

#include "flow/battle/BattleContext.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/parts/HudTargetPart.h"
#include "ui/hud/parts/HudToggleMarker.h"

#include "src/presentation/HudFixture.h"
#include "src/ui/menu/MenuContentFixture.h"

#include "engine/Engine.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvane {
namespace character_marker_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Vector3;

// A HUD with its camera, a popup sequencer on the canvas with a target part and a field prompt.
class CharacterMarkerTest : public ::testing::Test {
protected:
    // Builds what the marker and the label reach through shared state: the HUD's camera and
    // canvas, the sequencer with its target part and prompt, and the global battle and pause
    // objects.
    void SetUp() override {
        // Only value 3 has a text here; the label test uses value 4 for the lookup that finds
        // nothing.
        content.Table(ValueLabel::Table, {{"3", "Weak point"}});
        content.Start();
        auto cameraObject = GameObject::Create("HudCamera");
        cameraObject->transform()->set_position(Vector3(0, 0, -10));
        hud.hud->uiCamera = cameraObject->AddComponent<engine::Camera>();
        ui::EnsureRectTransform(hud.canvas.get());
        auto sequencer = hud.canvas->AddComponent<HudPopupSequencer>();
        sequencer->canvas = hud.canvas->GetComponent<ui::Canvas>();
        sequencer->TargetPart = hud.canvas->AddComponent<HudTargetPart>();
        sequencer->toggleMarker = std::make_shared<HudToggleMarker>(GameObject::Create("Prompt"));
        hud.hud->manager = sequencer;
        // The tests drive the binders through this shared state alone: they write a target into it
        // and then look at the marker or the label.
        state = sequencer->TargetPart->CurrentTarget;
        // The gameplay gate is open, so the field prompt keeps what it is given.
        GlobalGameState::SetBattle(GameObject::Create("Battle")->AddComponent<BattleContext>());
        GlobalGameState::SetWorldPause(std::make_shared<WorldPauseController>());
    }
    // Gives the object a RectTransform before a marker or label component is added to it.
    static Ref<GameObject> UiObject(const std::string& name) {
        auto object = GameObject::Create(name);
        ui::EnsureRectTransform(object.get());
        return object;
    }

    testing::HudScene hud;
    menu_content_fixture::MenuContent content;
    std::shared_ptr<HudTargetPart::TargetState> state;
};

TEST_F(CharacterMarkerTest, TheMarkerIsPlacedOncePerPromptStateAndThenFollowsTheAnchorAcross) {
    auto markerObject = UiObject("Marker");
    auto marker = markerObject->AddComponent<CharacterMarker>();
    // The binder has its own object, so it can be destroyed later while the marker lives on.
    auto binder = GameObject::Create("Binder")->AddComponent<CharacterMarkerBinder>();
    binder->Marker = marker;
    // With no target the marker hides its own object, although it was created active.
    Player::Step(2);
    EXPECT_FALSE(markerObject->activeSelf()) << "no target yet";

    chartest::CharacterRig hero("Hero", Vector3(0, 0, 0));
    auto anchor = GameObject::Create("Anchor");
    anchor->transform()->set_position(Vector3(1, 2, 0));
    // The marker stands at this anchor and not at the character's own position, so moving the
    // anchor alone is enough to test following.
    hero.character->Components->OverheadAnchor = anchor->transform();
    // No frame is stepped before the check: the binder passes the character to the marker while
    // the value is being set.
    state->Target.SetValue(hero.body);  // the body collider's parent carries the character
    EXPECT_EQ(marker->Target.get(), hero.character.get());

    hud.hud->manager->toggleMarker->SetShown(true);
    Player::Step();
    ASSERT_TRUE(markerObject->activeSelf());
    // The expected place comes from the same projection the marker uses. This first point is kept,
    // because later checks compare the base height with the old position.
    const auto point = CharacterMarker::CanvasPoint(anchor->transform()->position());
    ASSERT_TRUE(point);
    EXPECT_FLOAT_EQ(marker->BaseY, point->y + CharacterMarker::RaisedOffset);
    EXPECT_FLOAT_EQ(marker->transform()->localPosition().x, point->x);
    ASSERT_TRUE(marker->Bob() && marker->Bob()->IsActive());

    // Twenty frames give the bob time to leave its base; the height must then lie above BaseY and
    // at most BobHeight over it.
    Player::Step(20);
    const float bobbing = marker->transform()->localPosition().y;
    EXPECT_GT(bobbing, marker->BaseY) << "the bob rises from the base";
    EXPECT_LE(bobbing, marker->BaseY + CharacterMarker::BobHeight);
    // The anchor moves on both axes, x from 1 to -2 and y from 2 to 5. Only x may follow while the
    // prompt state is unchanged; BaseY still comes from y = 2.
    anchor->transform()->set_position(Vector3(-2, 5, 0));
    Player::Step();
    const auto moved = CharacterMarker::CanvasPoint(anchor->transform()->position());
    EXPECT_FLOAT_EQ(marker->transform()->localPosition().x, moved->x);
    EXPECT_FLOAT_EQ(marker->BaseY, point->y + CharacterMarker::RaisedOffset) << "placed once while the prompt shows";

    // The change of prompt state places the marker anew, so BaseY now takes the anchor's current
    // height, with the lowered offset instead of the raised one.
    hud.hud->manager->toggleMarker->SetShown(false);
    Player::Step();
    EXPECT_FLOAT_EQ(marker->BaseY, moved->y + CharacterMarker::LoweredOffset);

    // A target whose parent has no character leaves the marker on its character.
    auto loose = GameObject::Create("Loose");
    // The binder looks for the character on the target's parent, so the target has to be a child;
    // its parent here is a plain object.
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(loose->transformPtr(), false);
    state->Target.SetValue(child->transform());
    EXPECT_EQ(marker->Target.get(), hero.character.get());

    // Without the HUD camera the marker hides; the binder ends with its object.
    hud.hud->uiCamera = {};
    Player::Step();
    EXPECT_FALSE(markerObject->activeSelf());
    // Destroyed immediately, because the next target is set without a frame in between and the
    // binder must have stopped listening by then.
    engine::Object::DestroyImmediate(binder->gameObjectPtr());
    chartest::CharacterRig other("Other", Vector3(3, 0, 0));
    state->Target.SetValue(other.body);
    EXPECT_EQ(marker->Target.get(), hero.character.get()) << "no binder, no hand-over";
}

TEST_F(CharacterMarkerTest, TheValueLabelStandsAtItsAnchorWithTheValuesText) {
    auto labelObject = UiObject("Label");
    auto label = labelObject->AddComponent<ValueLabel>();
    label->Text = GameObject::Create("Text")->AddComponent<ui::TMP_Text>();
    // Here the binder shares the label's object, unlike the marker's binder above.
    auto binder = labelObject->AddComponent<ValueLabelBinder>();
    binder->Label = label;
    Player::Step();

    auto spot = GameObject::Create("Spot");
    spot->transform()->set_position(Vector3(2, 1, 0));
    // The text is looked up when LabelTarget changes, so NameId has to be set first; 3 then gives
    // "Weak point" without a frame in between.
    state->NameId = 3;
    state->LabelTarget.SetValue(spot->transform());
    EXPECT_EQ(label->Text->text(), "Weak point");
    const auto point = CharacterMarker::CanvasPoint(spot->transform()->position());
    EXPECT_EQ(label->transform()->localPosition(), Vector3(point->x, point->y, 0));

    // Moving from x = 2 to x = -2 must bring the label below the old canvas x after one frame,
    // with no new target set.
    spot->transform()->set_position(Vector3(-2, 1, 0));
    Player::Step();
    EXPECT_LT(label->transform()->localPosition().x, point->x) << "it follows every frame";

    auto other = GameObject::Create("Other");
    // A different target goes with the new value, so that setting LabelTarget is a real change and
    // the text is looked up again.
    state->NameId = 4;
    state->LabelTarget.SetValue(other->transform());
    EXPECT_EQ(label->Text->text(), ValueLabel::Fallback) << "a value without an entry";
    // Clearing the target has to clear the label's anchor too, or the label would go on following
    // the old object.
    state->LabelTarget.SetValue({});
    EXPECT_FALSE(label->Anchor);
}

}  // namespace character_marker_test
}  // namespace orvane
